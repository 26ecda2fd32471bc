#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Layers/Select/LoadingDelegate.h"
#include "Classes/Game/Layers/Select/SelectLayerDelegate.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Scene.h"

namespace engine {
class PageView;
}

// The map: a page for each world, a way home, and the way into the chosen stage.
class SelectScene : public engine::Scene, public SelectLayerDelegate, public LoadingDelegate {
public:
    // `unlocking` is for the visit right after a stage's first clear. Null when the map cannot be built.
    static engine::Scene* createScene(_GameMode mode, bool unlocking);
    static SelectScene* create(_GameMode mode, bool unlocking) {
        return engine::make<SelectScene>(mode, unlocking);
    }
    bool init(_GameMode shownMode, bool unlocking);

    void homeTouched();

    void setPagable(bool isPagable) override;
    void stageTouched(int stage) override;
    void goToNextPage() override;
    void goToAllClearEnding() override;

    void startGame() override;

protected:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;

private:
    enum Tag { Pages = 1, HomeMenu = 3, Loading };

    bool setBG(bool unlocking);
    void setParts();
    void startMovie();

    engine::SpriteSheet sheet{"select_gameimage.plist"};
    engine::PageView* pages = nullptr;
    _GameMode mode = _GameMode::ModeNormal;
    int stageId = 0;  // until one is chosen
    bool isUnlocking = false;
};
