#pragma once

#include "Classes/Game/Boss/UI/BossLayerDelegate.h"
#include "Classes/Game/Scenes/PlayScene.h"
#include "Engine/Scene/Scene.h"

class BossLayer;

// The screen of a boss battle. It books the result of the stage whose door led to it.
class BossScene : public PlayScene, public BossLayerDelegate {
public:
    static engine::Scene* createScene(int stage, int boss);
    static BossScene* create(int stage, int boss) { return engine::make<BossScene>(stage, boss); }
    // Its overlays; each tag is also the z-order.
    enum BattleSceneTags { ResultOverlay = 4, HelpOverlay, PauseOverlay };
    BossScene() : PlayScene({ResultOverlay, HelpOverlay, PauseOverlay}) {}
    bool init(int stage, int boss);

    static void setUnlockedStage(int stage) { PlayScene::setUnlockedStage(_GameMode::ModeNormal, stage); }

    int getBossId() const { return bossId; }
    void setBossId(int value) { bossId = value; }
    BossLayer* getBossLayer() const;

    void startGame() override;
    void restartTouched() override;
    void endGame(bool cleared) override { finish(cleared); }
    void incrementProgress() override;

protected:
    void onEntryFinished() override;

private:
    void setLayers();
    void setSprites();
    void reportAchievement(int achievement) const;

    void ringPause() const override;
    void reportClear() const override { reportAchievement(bossId); }
    int percentReached() const override { return progress; }
    int scoreOfLoss() const override { return 0; }

    engine::SpriteSheet sheet{"boss_gameimage.plist"};
    int bossId = 0;
    int progress = 97;  // percent: the stage has left one for each of the three hits
};
