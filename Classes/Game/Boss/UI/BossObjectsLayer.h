/*
 * Turns a boss battle's records into nodes. Reports arrive through BMObjectsDelegate, and the
 * overloads of setObject and removeObject pick the handler by the record's type. Attacks, blocks
 * and gates are found again through a NodeMap, the single boss through a plain pointer. Scrolling
 * shifts the layer as a whole, so a node's own position need not change with it.
 */
#pragma once

#include "Classes/Game/Boss/Manager/BMObjectsDelegate.h"
#include "Classes/Game/Boss/UI/AttackSprite.h"
#include "Classes/Game/Boss/UI/BossSprite.h"
#include "Classes/Game/Boss/UI/GateSprite.h"
#include "Classes/Game/Layers/Play/NodeMap.h"
#include "Engine/Scene/Layer.h"

// Shows the boss, its attacks and the arena, one node to a record. The whole layer scrolls.
// A report about a record without a node does nothing.
class BossObjectsLayer : public engine::Layer, public BMObjectsDelegate {
public:
    static BossObjectsLayer* create() { return engine::make<BossObjectsLayer>(); }

    // The layer goes the opposite way to the scroll: at 120 scrolled it stands at x -120, and a
    // node at x 500 shows at 380.
    void scrollObjects(float scrolled) override { setX(-scrolled); }

    void setObject(const BossData& boss) override;
    void setObject(const AttackData& attack) override;
    void setObject(const BlockData& block) override;
    void setObject(const GateData& gate) override;
    void removeObject(const BossData& boss) override;
    void removeObject(const AttackData& attack) override { attackNodes.remove(attack); }
    void removeObject(const BlockData& block) override { blockNodes.remove(block); }
    void removeObject(const GateData& gate) override { gateNodes.remove(gate); }

    void moveBoss(const BossData& boss) override;
    void hurtBoss(const BossData& boss) override;
    void killBoss(const BossData& boss) override;
    void showAttack(const AttackData& attack) override;
    void moveAttack(const AttackData& attack) override;
    void killAttack(const AttackData& attack) override;
    void closeGate(const GateData& gate) override;

    void showJumpEffect(const engine::Point& position) override;
    void showFlyEffect(const engine::Point& position, bool isRising) override;
    void showFogEffect(const engine::Point& position) override;
    void showManyFogEffects(const engine::Point& centre);
    void onReportObjectsCollision(const engine::Rect& rect) override;

    void ringFireSound() override;
    void ringAttackFireSound() override;
    void ringAttackCircleSound() override;
    void ringJumpSound() override;

private:
    enum Tag { Arena = 2, Boss, Attack };

    // Null at first, so check it before use.
    BossSprite* bossSprite = nullptr;
    NodeMap<AttackSprite> attackNodes{*this, Attack};
    // Blocks and gates share the tag Arena, so a tag alone cannot tell them apart: look them up by
    // record, in their own maps.
    NodeMap<> blockNodes{*this, Arena};
    NodeMap<GateSprite> gateNodes{*this, Arena};
};
