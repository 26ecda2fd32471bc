/*
 * Plays the ending as a chain of pages, one AllClearLayer at a time. Each layer calls back with
 * its page number when it ends, and the scene then either puts up the next page or, after the
 * last, reports the results and reveals the menu. Pages 1 to WorldCount are the worlds, and
 * WorldCount + 1 holds the totals.
 */
#include "Classes/Game/Scenes/AllClearScene.h"

#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/AllClearLayer.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr int ClearRateBoard = 100;
constexpr int TriesBoard = 101;

}  // namespace

Scene* AllClearScene::createScene() { return sceneAround(create(), SceneTags::AllClearTag); }

bool AllClearScene::init() {
    setBG();
    setMenu();
    setAllClearLayer();
    return true;
}

void AllClearScene::setBG() { addTagged(ColorLayer::create(SkyColors[5]), Background); }

// The menu is built at the start but stays hidden and disabled until showMenu. It passes its
// opacity on so that the fade there reaches the icon.
void AllClearScene::setMenu() {
    Menu* menu = addTagged(createIconMenu("ending_icon_title.png", [this] { titleTouched(); }), Buttons);
    menu->setEnabled(false);
    menu->setVisible(false);
    menu->setPassesOpacity(true);
}

void AllClearScene::setAllClearLayer() {
    AllClearLayer* layer = AllClearLayer::create(page);
    layer->setCallback([this](int endedPage) { onAllClearLayerRemovedCallback(endedPage); });
    addTagged(layer, Page);
}

void AllClearScene::onEnter() { NativeInterface::attachAdRectangle(); }

void AllClearScene::onEntryFinished() {
    SoundManager::getInstance()->startBgm(SceneTags::AllClearTag);
    NativeInterface::showIconAd(AdLayout::Default);
}

void AllClearScene::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

void AllClearScene::onAllClearLayerRemovedCallback(int endedPage) {
    auto* layer = child<AllClearLayer>(Page);
    // A late or repeated callback is ignored: once page 2 is up, another end of page 1 changes
    // nothing.
    if (endedPage != page || !layer) return;

    // When the last world's page ends, `page` still equals WorldCount, so this branch runs once
    // more and brings up the totals.
    if (page <= WorldCount) {
        // The old layer goes before the new one takes its tag, and `page` is raised first because
        // setAllClearLayer builds from it.
        layer->removeFromParent();
        ++page;
        setAllClearLayer();
    } else {
        // The totals layer is not removed: its results are read here and it stays behind the menu.
        reportScore(layer->getScore());
        reportTrials(layer->getTrials());
        showMenu();
        SoundManager::getInstance()->startBgm(SceneTags::ClearTag);
    }
}

void AllClearScene::showMenu() {
    Menu* menu = child<Menu>(Buttons);
    if (!menu) return;
    // Opacity is cleared before the menu is shown, so that it does not flash at full strength
    // before the fade.
    menu->setOpacity(0);
    menu->setVisible(true);
    menu->setEnabled(true);
    menu->run(fadeIn(0.25f));
}

void AllClearScene::reportScore(int score) {
    LOG_DEBUG("score : %d", score);
    NativeInterface::reportScoreAndroid(score, ClearRateBoard);
}

void AllClearScene::reportTrials(int trials) {
    LOG_DEBUG("trials : %d", trials);
    NativeInterface::reportScoreAndroid(trials, TriesBoard);
}

void AllClearScene::titleTouched() {
    constexpr float FadeSeconds = 0.3f;
    Widgets::ringEnter();
    mainLoop().showScene(TitleScene::scene(), FadeSeconds);
}

void AllClearScene::rankingTouched() {
    Widgets::ringEnter();
    NativeInterface::leaderBoardAndroid(ClearRateBoard);
}
