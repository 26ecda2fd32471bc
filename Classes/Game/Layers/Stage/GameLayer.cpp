/*
 * Connects a stage's data manager with the layers that draw it and with the scene. The manager
 * reports to this layer and to the objects layer, finished movie steps are passed back to the
 * manager, and the scene hears of the percentage, the boss and the end. The manager must exist
 * before the rest is built, and play can't start without it.
 */
#include "Classes/Game/Layers/Stage/GameLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/Stage/ObjectsLayer.h"
#include "Classes/Game/Sprites/Effects/Effects.h"
#include "Engine/Core/Log.h"

using namespace engine;

bool GameLayer::init(_GameMode mode, int stageId, GameLayerDelegate* scene) {
    delegate = scene;
    // The Ref takes over the new manager, and a null one fails init before any child is added.
    manager = Ref<DataManager>::adopt(DataManager::create(stageId, mode));
    if (!manager) return false;

    addHero();
    ObjectsLayer* objects = addTagged(ObjectsLayer::create(), Objects);
    objects->setDelegate(addTagged(ObjectsFaceLayer::create(), PipeFronts));
    initManager(objects);
    addButton();
    return true;
}

void GameLayer::initManager(DMObjectsDelegate* objects) {
    manager->setDelegate(this);
    manager->setObjectsDelegate(objects);
    // Comes after both delegates are set, so that whatever it reports about the objects has a
    // receiver.
    manager->initObjects();
}

void GameLayer::startGame() {
    ENGINE_ASSERT(manager, "manager is nullptr...");
    PlayLayer::startGame();
}

void GameLayer::setBossSkin(bool on) {
    // Turning the skin off leaves the boss music playing.
    if (on) SoundManager::getInstance()->startBgm(SceneTags::GameTag, _GameMode::ModeBoss, true);
    if (auto* sprite = hero()) sprite->setIsBoss(on);
}

void GameLayer::reachPlayerBoss() {
    CommonFunction::myEffectPlayWithFile("SE_Door.wav");
    stopPlay();
    if (delegate) delegate->goToBoss();
}

void GameLayer::updatePercentage(float percent) {
    if (delegate) delegate->updatePercentage(percent);
}

void GameLayer::showSwitchText(ActionType actionType) {
    // While one text is still up, a further switch adds no second one over it.
    if (child(SwitchText)) return;
    const Point nearTop{windowSize().width / 2, 0.85f * windowSize().height};
    Sprite* text = Sprite::create(format("main_switch_text_jp_%d.png", static_cast<int>(actionType)));
    addTagged(text, SwitchText, nearTop)->run(Effects::vanish(1.5f, 0.5f));
}

void GameLayer::ringBestRecordSoundEffect() { CommonFunction::myEffectPlayWithFile("SE_BestRecord.mp3"); }

void GameLayer::onReportStartEndingMovie() {
    PlayLayer::onReportStartEndingMovie();
    CommonFunction::myEffectPlayWithFile("SE_Fanfare.mp3");
}

void GameLayer::reportSwitchingMovieAnimationDone(SwitchingMovieStatus step) {
    manager->updateSwitchingStatus(step);
}

void GameLayer::reportEndingMovieAnimationDone(EndingMovieStatus step) { manager->updateEndingStatus(step); }

void GameLayer::reportEnd(bool isCleared) {
    if (delegate) delegate->endGame(isCleared);
}
