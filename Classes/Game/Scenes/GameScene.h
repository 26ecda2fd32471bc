#pragma once

#include <memory>

#include "Classes/Game/Layers/Stage/GameLayerDelegate.h"
#include "Classes/Game/Scenes/PlayScene.h"
#include "Engine/Scene/Scene.h"

class GameLayer;

// The screen of a stage.
class GameScene : public PlayScene, public GameLayerDelegate {
public:
    // A retry comes from the result screen.
    static engine::Scene* createScene(_GameMode mode, int stage, bool retry = false);
    static GameScene* create(_GameMode mode, int stage, bool retry) {
        return engine::make<GameScene>(mode, stage, retry);
    }
    GameScene() : PlayScene({ResultOverlay, HelpOverlay, PauseOverlay}) {}
    bool init(_GameMode mode, int stage, bool retry);

    static bool getInitialPlay(int stage);
    static void setInitialPlayDone(int stage);

    GameLayer* getGameLayer() const;

    void startGame() override;
    void endGame(bool cleared) override { finish(cleared); }
    void updatePercentage(float percent) override;
    void goToBoss() override;

protected:
    void onEntryFinished() override;

private:
    void setLayers();
    void setSprites();
    void addMeter();

    void ringPause() const override;
    void reportClear() const override;
    int percentReached() const override;
    int scoreOfLoss() const override { return percentReached(); }

    bool isRetry = false;
    // At a castle, the help's sheet is kept for the battle's, which comes in the middle of a frame.
    std::shared_ptr<const void> battleHelpSheet;
};
