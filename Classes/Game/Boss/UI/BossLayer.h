#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"
#include "Classes/Game/Boss/UI/BattleField.h"
#include "Classes/Game/Boss/UI/BossLayerDelegate.h"
#include "Classes/Game/Layers/Play/PlayLayer.h"

// The play layer of a battle. It owns the battle's manager, and shows what that reports.
class BossLayer : public PlayLayer, public BMDelegate {
public:
    // A battle is the same whichever stage led to it.
    static BossLayer* create(int /*stageId*/, int bossId, BossLayerDelegate* delegate) {
        return engine::make<BossLayer>(bossId, delegate);
    }
    // Its own children; each tag is also the z-order. The background, the objects, the hero and the damage
    // effect are the field's, with the world's tags.
    enum BattleLayerTags { Field = 1, Curtain, Button };
    BossLayer() : PlayLayer({Curtain, Button}) {}
    bool init(int bossId, BossLayerDelegate* scene);

    BossManager* getManager() const { return manager; }
    BattleField* getField() const { return child<BattleField>(Field); }
    void startGame() override;

    void incrementProgress() override;
    void reportEndingMovieAnimationDone(EndingMovieStatus step) override;

private:
    void initManager(BMObjectsDelegate* objects);

    void attachBackground(DMBackDelegate* background) override;
    void update(float dt) override;
    void onButtonPressed() override { manager->touchBegan(); }
    void onButtonReleased() override { manager->touchEnded(); }
    void onCurtainClosed() override { manager->updateEndingStatus(BattleEndingStatus::CurtainClosing); }
    void reportEnd(bool isCleared) override;

    BossLayerDelegate* delegate = nullptr;
    engine::Ref<BossManager> manager;
    DMBackDelegate* backdrop = nullptr;  // the field's own, which the surround stands in for if there is one
    BattleSurround* surround = nullptr;
};
