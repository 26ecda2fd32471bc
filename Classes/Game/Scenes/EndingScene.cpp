/*
 * Shows the outcome of a stage and leads on from it. init stores the outcome and lays out either
 * the clear tableau with a next button or the game-over text with retry and title. Once the entry
 * has finished, the same flag picks the music and the ad layout, and after a game over the ads and
 * perhaps a splash follow. The buttons go on to the stage selection, a new try or the title.
 */
#include "Classes/Game/Scenes/EndingScene.h"

#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/ClearLayer.h"
#include "Classes/Game/Layers/SplashLayer.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.3f;

bool isSplashDue() {
    // The random number is drawn only if both ad checks pass, and one value in three is then a
    // multiple of 3.
    constexpr unsigned OneIn = 3;
    return NativeInterface::getNeedToDisplayAd() && NativeInterface::getCanAdRectSplashShow() &&
           Random::next() % OneIn == 0;
}

}  // namespace

Scene* EndingScene::createScene(_GameMode mode, int stage, bool cleared) {
    return sceneAround(create(mode, stage, cleared), SceneTags::EndingTag);
}

bool EndingScene::init(_GameMode playedMode, int stage, bool cleared) {
    // These are set before the layout, which reads the stage's id for its tableau and trial count.
    mode = playedMode;
    stageId = stage;
    isCleared = cleared;
    addTagged(ColorLayer::create(SkyColors[0]), Background);
    if (isCleared) {
        layOutClear();
    } else {
        layOutGameOver();
    }
    return true;
}

void EndingScene::layOutClear() {
    addTagged(createIconMenu("ending_icon_next.png", [this] { nextTouched(); }), Buttons);
    addTagged(ClearLayer::create(stageId, PrivateUserDefault::getStageTrials(stageId)), Tableau);
}

void EndingScene::layOutGameOver() {
    addTagged(Widgets::choiceMenu({"ending_btn_retry_jp.png", [this] { retryTouched(); }},
                                  {"ending_btn_title_jp.png", [this] { titleTouched(); }}),
              Buttons);
    addGameOverText();
    // The frame is built hidden and shown by showGameOverAds, after the entry. Without ads it does
    // not exist, which is why that method tests for it.
    if (NativeInterface::getNeedToDisplayAd()) {
        addTagged(Widgets::nativeAdFrame("ending_nativead_frame.png", "main_char_die_1.png", AdHero), AdFrame)
            ->setVisible(false);
    }
}

void EndingScene::addGameOverText() {
    constexpr float AdBandWidth = 310;  // kept free at the left

    // On a screen 568 wide the room is 258, and the text is centred at 310 + 129 = 439.
    const float room = size().width - AdBandWidth;
    Sprite* text = addTagged(Sprite::create("ending_text_gameover.png"), GameOverText,
                             {AdBandWidth + room / 2, size().height - 45});
    // Only the width is squeezed: a text 300 wide in a room of 258 gets a horizontal scale of 0.86
    // and keeps its height. A narrower text is left alone.
    if (text->size().width > room) text->setScaleX(room / text->size().width);
}

void EndingScene::onEnter() { NativeInterface::attachAdRectangle(); }

void EndingScene::onEntryFinished() {
    // The music of a clear loops, while that of a game over plays once.
    SoundManager::getInstance()->startBgm(isCleared ? SceneTags::ClearTag : SceneTags::EndingTag,
                                          _GameMode::ModeNormal, /*loops=*/isCleared);
    NativeInterface::showIconAd(isCleared ? AdLayout::Default : AdLayout::GameOver);
    if (!isCleared) showGameOverAds();
}

// Undoes the game-over ad layout for the scene that comes next.
void EndingScene::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

void EndingScene::showGameOverAds() {
    NativeInterface::showAdSplashEnding(AdLayout::Splash);
    if (Node* frame = child(AdFrame)) frame->setVisible(true);
    if (isSplashDue()) {
        // The splash is added from an action on this scene, after a short wait, with the scene as
        // its delegate for closing.
        run(sequence(wait(0.3f), call([this] { addTagged(SplashLayer::createWithDelegate(this), Splash); })));
    }
}

void EndingScene::closeSplashLayer() {
    Node* splash = child(Splash);
    // A second call finds no splash and stops here, so the ad layout is restored once per splash.
    if (!splash) return;
    splash->removeFromParent();
    splashCloseTouched();
}

void EndingScene::splashCloseTouched() {
    LOG_DEBUG("%s", __PRETTY_FUNCTION__);
    NativeInterface::showIconAd(AdLayout::GameOver);
}

void EndingScene::nextTouched() {
    Widgets::ringEnter();
    // This relies on the clear just played being counted already: 1 marks a first clear, and 2 or
    // more a repeat, which unlocks nothing.
    const bool wasFirstClear = ResultManager::getInstance()->getStageFinishCount(stageId) == 1;
    mainLoop().showScene(SelectScene::createScene(mode, /*unlocking=*/wasFirstClear), FadeSeconds);
}

void EndingScene::rankingTouched() {
    Widgets::ringEnter();
    // The stage's id also serves as the id of its leaderboard.
    NativeInterface::leaderBoardAndroid(stageId);
}

void EndingScene::retryTouched() {
    Widgets::ringEnter();
    // The mode and stage are handed on unchanged, so the new try repeats the same game.
    mainLoop().showScene(GameScene::createScene(mode, stageId, /*retry=*/true), FadeSeconds);
}

void EndingScene::titleTouched() {
    Widgets::ringEnter();
    mainLoop().showScene(TitleScene::scene(), FadeSeconds);
}
