/*
 * Runs one stage as a play screen, with most of the flow left to PlayScene. init stores mode,
 * stage and retry flag before it builds anything, because the play layer and the meter are made
 * from them. The play layer is handed this scene and reports back through it: progress goes to the
 * meter, a castle's battle replaces the scene, and the end of play goes to finish. The meter then
 * serves as the record of how far the player came.
 */
#include "Classes/Game/Scenes/GameScene.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Layers/Stage/GameLayer.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Sprites/ProgressNode.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteSheet.h"

using namespace engine;

Scene* GameScene::createScene(_GameMode mode, int stage, bool retry) {
    return sceneAround(create(mode, stage, retry), SceneTags::GameTag);
}

bool GameScene::init(_GameMode mode, int stage, bool retry) {
    gameMode = mode;
    stageId = stage;
    isRetry = retry;
    setLayers();
    setSprites();
    // The handle lives as long as this scene; at a stage that is no castle it stays null.
    if (isCastleStage(stage)) battleHelpSheet = SpriteSheet::readAhead(HelpLayer::SheetName);
    return true;
}

bool GameScene::getInitialPlay(int stage) { return PrivateUserDefault::getInitialPlay(stage); }

void GameScene::setInitialPlayDone(int stage) { PrivateUserDefault::setInitialPlay(stage, true); }

GameLayer* GameScene::getGameLayer() const { return child<GameLayer>(Play); }

void GameScene::startGame() {
    LOG_DEBUG("%s", __PRETTY_FUNCTION__);
    PlayScene::startGame();
}

void GameScene::updatePercentage(float percent) {
    if (auto* meter = child<ProgressNode>(Meter)) meter->updatePercentage(percent);
}

void GameScene::goToBoss() {
    // This way out bypasses finish, so neither a trial nor a clear is booked here when the battle
    // begins.
    constexpr float FadeSeconds = 2;
    mainLoop().showScene(BossScene::createScene(stageId, worldOf(stageId)), FadeSeconds);
}

void GameScene::onEntryFinished() {
    SoundManager::getInstance()->startBgm(SceneTags::GameTag, gameMode, true);
    // A retry ends here with an advertisement: it neither marks the first play nor sends start
    // tracking.
    if (isRetry) return NativeInterface::showAdSplash(AdLayout::Splash);

    if (!getInitialPlay(stageId)) setInitialPlayDone(stageId);
    NativeInterface::sendStartTracking(stageId);
}

void GameScene::setLayers() { addPlayAndInput(GameLayer::create(gameMode, stageId, this)); }

void GameScene::setSprites() {
    addHomeIconAndHelp(HelpLayer::create());
    addMeter();
}

// The meter takes its height from the home icon, so addHomeIconAndHelp must have run before this.
void GameScene::addMeter() {
    constexpr float RightMargin = 12.5f;
    const Point place{windowSize().width - RightMargin, child(HomeIcon)->position().y};
    // The second colour cycles through entries 1 to 3: stage 1 gives 1 + 1 = 2, stage 2 gives 3,
    // stage 3 gives 1 again. Entry 0 is common to all stages.
    ProgressNode* meter = ProgressNode::create(AccentColors[0], AccentColors[1 + stageId % 3]);
    addTagged(meter, Meter, place, Anchor::Right)->setPercentage(0);
}

void GameScene::ringPause() const { CommonFunction::myEffectPlayWithFile("SE_Pause.mp3"); }

void GameScene::reportClear() const { NativeInterface::sendClearTracking(stageId); }

int GameScene::percentReached() const {
    const auto* meter = child<ProgressNode>(Meter);
    // The cast drops the fraction, so 99.9 counts as 99. This number is also the score of a lost
    // stage.
    return meter ? static_cast<int>(meter->getPercentage()) : 0;
}
