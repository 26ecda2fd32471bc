#pragma once

#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Classes/Game/Manager/DMObjectsDelegate.h"

// What a battle tells its object layer: setObject and removeObject for each of its record types, and the
// following. Positions are in the stage, and a record is valid only during the call.
class BMObjectsDelegate : public BattleRecordTypes::Apply<RecordDelegates> {
public:
    virtual void scrollObjects(float scrolled) = 0;

    virtual void moveBoss(const BossData& boss) = 0;
    virtual void hurtBoss(const BossData& boss) = 0;
    virtual void killBoss(const BossData& boss) = 0;

    // A mini-Jacof appears, and crashes into the wall.
    virtual void showAttack(const AttackData& attack) = 0;
    virtual void killAttack(const AttackData& attack) = 0;
    virtual void moveAttack(const AttackData& attack) = 0;
    virtual void closeGate(const GateData& gate) = 0;

    virtual void showJumpEffect(const engine::Point& position) = 0;
    virtual void showFlyEffect(const engine::Point& position, bool isRising) = 0;
    virtual void showFogEffect(const engine::Point& position) = 0;

    virtual void ringFireSound() = 0;
    virtual void ringAttackFireSound() = 0;
    virtual void ringAttackCircleSound() = 0;
    virtual void ringJumpSound() = 0;

    // For debugging: marks what killed the hero.
    virtual void onReportObjectsCollision(const engine::Rect& rect) = 0;

protected:
    ~BMObjectsDelegate() = default;
};
