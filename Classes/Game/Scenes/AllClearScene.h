#pragma once

#include "Classes/Game/Scenes/SharingScene.h"
#include "Engine/Render/SpriteSheet.h"

// The ending after the last stage's first clear: a page for each world, the totals, and then the buttons.
class AllClearScene : public SharingScene {
public:
    static engine::Scene* createScene();
    static AllClearScene* create() { return engine::make<AllClearScene>(); }
    bool init();

    // A page's movie has ended.
    void onAllClearLayerRemovedCallback(int endedPage);

    void titleTouched();
    void rankingTouched() override;

protected:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;

private:
    enum Tag { Background = 1, Page = SharedLayerTag, Buttons };

    void setBG();
    void setMenu();
    void setAllClearLayer();
    void showMenu();
    static void reportScore(int score);
    static void reportTrials(int trials);

    engine::SpriteSheet endingSheet{"ending_gameimage.plist"};
    engine::SpriteSheet allClearSheet{"allclear_gameimage.plist"};
    int page = 1;
};
