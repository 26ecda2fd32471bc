#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Layers/SplashDelegate.h"
#include "Classes/Game/Scenes/SharingScene.h"
#include "Engine/Render/SpriteSheet.h"

// The result screen after a stage or a battle: the picture of the clear, or game over with a retry.
class EndingScene : public SharingScene, public SplashDelegate {
public:
    static engine::Scene* createScene(_GameMode mode, int stage, bool cleared);
    static EndingScene* create(_GameMode mode, int stage, bool cleared) {
        return engine::make<EndingScene>(mode, stage, cleared);
    }
    bool init(_GameMode playedMode, int stage, bool cleared);

    void nextTouched();
    void rankingTouched() override;
    void retryTouched();
    void titleTouched();

    // Does nothing unless a splash advertisement is open.
    void closeSplashLayer();
    void splashCloseTouched() override;

protected:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;

private:
    enum Tag { Background = 1, Tableau = SharedLayerTag, GameOverText, Buttons, AdFrame, AdHero, Splash = 8 };

    void layOutClear();
    void layOutGameOver();
    void addGameOverText();
    void showGameOverAds();

    engine::SpriteSheet sheet{"ending_gameimage.plist"};
    _GameMode mode = _GameMode::ModeNormal;
    int stageId = 0;
    bool isCleared = false;
};
