/*
 * Shows the map as one page per world and leads from it into a stage. init loads the results of
 * the shown mode before it builds the pages, and gives up if one page fails. Once the screen has
 * fully entered, the current page plays either its starting or its unlocking movie. The pages call
 * back into this scene to lock paging, choose a stage, move on to the next world or show the
 * ending. A chosen stage is only remembered at first; the loading layer starts it later through
 * startGame.
 */
#include "Classes/Game/Scenes/SelectScene.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/Select/LoadingLayer.h"
#include "Classes/Game/Layers/Select/SelectLayer.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Widgets/PageView.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.8f;

}  // namespace

Scene* SelectScene::createScene(_GameMode mode, bool unlocking) {
    SelectScene* map = create(mode, unlocking);
    // A map that could not be built gives null here rather than an empty scene, so the caller has
    // to expect null.
    return map ? sceneAround(map, SceneTags::SelectTag) : nullptr;
}

bool SelectScene::init(_GameMode shownMode, bool unlocking) {
    mode = shownMode;
    isUnlocking = unlocking;
    ResultManager::getInstance()->loadData(mode);
    if (!setBG(unlocking)) return false;
    setParts();
    return true;
}

bool SelectScene::setBG(bool unlocking) {
    pages = addTagged(PageView::create(), Pages);
    for (int world = 1; world <= WorldCount; ++world) {
        SelectLayer* page = SelectLayer::create(world, mode, unlocking);
        // One missing page makes the whole map fail, since pages are found by position and a gap
        // would shift the later worlds.
        if (!page) return false;
        page->setDelegate(this);
        pages->addPage(page);
        // Worlds count from 1 and pages from 0, so world 3 opens page 2. The page is added first
        // so that its index exists; if several pages are active, the last one wins.
        if (page->getIsActive()) pages->setCurrentPage(world - 1);
    }
    return true;
}

void SelectScene::setParts() {
    addTagged(
        Widgets::cornerIcon("select_icon_home.png", 1, Widgets::Presses::One, [this] { homeTouched(); }),
        HomeMenu);
}

void SelectScene::onEnter() {
    NativeInterface::attachAdRectangle();
    NativeInterface::showIconAd(AdLayout::Default);
}

void SelectScene::onEntryFinished() {
    SoundManager::getInstance()->startBgm(SceneTags::SelectTag);
    startMovie();
}

void SelectScene::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

void SelectScene::startMovie() {
    auto* page = pages->page<SelectLayer>(pages->currentPage());
    if (isUnlocking) {
        page->startUnlockingMovie();
    } else {
        page->startStartingMovie();
    }
}

void SelectScene::homeTouched() {
    Widgets::ringEnter();
    mainLoop().showScene(TitleScene::scene(), FadeSeconds);
}

void SelectScene::setPagable(bool isPagable) { pages->setEnabled(isPagable); }

void SelectScene::stageTouched(int stage) {
    CommonFunction::stopBackPlayMusic();
    Widgets::ringEnter();
    // Kept for startGame, which is told no stage when the loading layer calls it.
    stageId = stage;
    addTagged(LoadingLayer::createWithDelegate(this, stage), Loading);
    // Pauses the pages that are out of view too, not just the current one.
    for (int index = 0; index < pages->pageCount(); ++index) pages->page(index)->pause();
}

void SelectScene::goToNextPage() {
    const int next = pages->currentPage() + 1;
    auto* page = pages->page<SelectLayer>(next);
    // Past the last world there is no page, so the view stays where it is and no movie goes on.
    if (!page) return;
    pages->scrollToPage(next);
    page->continueUnlockingMovie();
}

void SelectScene::goToAllClearEnding() { mainLoop().showScene(AllClearScene::createScene(), FadeSeconds); }

// The retry argument keeps its default of false, so a stage entered from the map is tracked as a
// fresh start.
void SelectScene::startGame() { mainLoop().showScene(GameScene::createScene(mode, stageId), FadeSeconds); }
