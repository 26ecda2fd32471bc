/*
 * Carries a stage or a battle from its first frame to its result. The derived screen adds its play
 * layer, icon and help; startGame then sets the play layer going, and pausing stops that layer and
 * the music until restartTouched. When play ends, finish books the trial and any clear, reports a
 * score, and then shows the result overlay and the result screen on a timer. Leaving for the title
 * cancels that timer. The flag isGameOver guards the booking, so a run is booked at most once
 * unless the flag is reset from outside.
 */
#include "Classes/Game/Scenes/PlayScene.h"

#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/EndingLayer.h"
#include "Classes/Game/Layers/Play/PlayLayer.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Loop/MainLoop.h"

using namespace engine;

PlayScene* PlayScene::running() {
    auto* stage = runningScreen<PlayScene>(SceneTags::GameTag);
    return stage ? stage : runningScreen<PlayScene>(SceneTags::BossTag);
}

int PlayScene::getStageTrials(int stage) { return PrivateUserDefault::getStageTrials(stage); }

void PlayScene::addStageTrials(int stage) {
    PrivateUserDefault::setStageTrials(stage, addSaturating(getStageTrials(stage), 1));
}

void PlayScene::setUnlockedStage(_GameMode mode, int stage) {
    if (stage > PrivateUserDefault::getUnlockedStage(mode)) PrivateUserDefault::setUnlockedStage(mode, stage);
}

void PlayScene::addPlayAndInput(PlayLayer* playLayer) {
    addTagged(playLayer, Play);
    // Input goes straight to the play layer, not through this scene.
    addTagged(InputLayer::create(), Input)->setDelegate(playLayer);
}

void PlayScene::addHomeIconAndHelp(HelpLayer* help) {
    const float scale = platform() == Platform::IPad ? 0.75f : 1;
    const auto onTouched = [this] { pauseTouched(); };
    addTagged(Widgets::cornerIcon("main_icon_home.png", scale, Widgets::Presses::Many, onTouched), HomeIcon);
    addTagged(help, overlayTags.help)->setDelegate(this);
}

void PlayScene::onEnter() {
    NativeInterface::attachAdRectangle();
    NativeInterface::showIconAd(AdLayout::Default);
}

void PlayScene::startGame() {
    if (auto* playLayer = child<PlayLayer>(Play)) playLayer->startGame();
    isGameStart = true;
}

void PlayScene::pauseTouched() {
    audio().pauseAllEffects();
    ringPause();
    pauseGame();
}

void PlayScene::pauseGame() {
    // Only the first pause adds the overlay and notes whether a tune was playing. A second call
    // while the overlay is up must not note it again, since the music has been paused by then and
    // would not come back.
    if (!child(overlayTags.pause)) {
        addTagged(PauseLayer::createWithDelegate(this), overlayTags.pause);
        resumesMusic = SoundManager::getInstance()->getIsPlaying();
    }
    if (Node* playLayer = child(Play)) playLayer->pause();
    SoundManager::getInstance()->pauseBgm();
}

void PlayScene::restartTouched() {
    if (Node* playLayer = child(Play)) playLayer->resume();
    if (resumesMusic) SoundManager::getInstance()->resumeBgm();
}

void PlayScene::titleTouched() {
    constexpr float FadeSeconds = 0.3f;
    Widgets::ringEnter();
    // Stops the timed sequence that finish may have started; otherwise the result screen could
    // still replace the title. Setting isGameOver also makes a late call to finish return without
    // booking anything.
    stopActions();
    unschedule();
    isGameOver = true;
    mainLoop().setPaused(false);
    mainLoop().showScene(TitleScene::scene(), FadeSeconds);
}

void PlayScene::finish(bool cleared) {
    // Tests and sets the flag in one step, so a second end of play, such as a loss right after a
    // clear, changes nothing.
    if (std::exchange(isGameOver, true)) return;
    isCleared = cleared;
    SoundManager::getInstance()->pauseBgm();

    // The order matters: the result overlay shows the trial count with this run in it, and
    // reportScore reads the clear count that bookClear has just updated.
    addStageTrials(stageId);
    if (cleared) bookClear();
    reportScore(cleared);
    // The overlay comes after 0.25 seconds and the result screen 1 second later, 1.25 seconds
    // after the end of play.
    run(sequence(wait(0.25f), call([this] { displayEndingLayer(); }), wait(1),
                 call([this] { displayEndingScene(); })));
}

void PlayScene::bookClear() const {
    // Clearing stage 5 unlocks stage 6; clearing stage 2 again asks for 3 and leaves 6 as it is.
    setUnlockedStage(gameMode, stageId + 1);
    ResultManager::getInstance()->updateStageFinishCount(stageId);
    reportClear();
}

void PlayScene::reportScore(bool cleared) const {
    constexpr int ScorePerClear = 100;
    const int clears = ResultManager::getInstance()->getStageFinishCount(stageId);
    // The third clear of a stage scores 3 * 100 = 300. The product is taken in double because a
    // huge count times 100 would not fit an int. A loss takes its score from the derived screen.
    const int score = cleared ? toInt(static_cast<double>(clears) * ScorePerClear) : scoreOfLoss();
    LOG_DEBUG("score : %d", score);
    NativeInterface::reportScoreAndroid(score, stageId);
}

void PlayScene::displayEndingLayer() {
    addTagged(EndingLayer::create(isCleared, percentReached(), getStageTrials(stageId)), overlayTags.result);
}

void PlayScene::displayEndingScene() {
    constexpr float FadeSeconds = 0.4f;
    mainLoop().showScene(EndingScene::createScene(gameMode, stageId, isCleared), FadeSeconds);
}
