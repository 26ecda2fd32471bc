/*
 * Puts a battle together and links its parts: the manager runs the rules, the objects layer draws
 * what it reports, and the scene hears of progress and the end. Presses, releases and the closing
 * of the curtain go the other way, to the manager.
 */
#include "Classes/Game/Boss/UI/BossLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Boss/UI/BossObjectsLayer.h"
#include "Engine/Core/Log.h"

using namespace engine;

bool BossLayer::init(int bossId, BossLayerDelegate* scene) {
    delegate = scene;
    manager = Ref<BossManager>::adopt(BossManager::create(bossId));
    if (!manager) return false;

    BattleField* field = addTagged(BattleField::create(), Field);
    setWorld(field);
    addHero();
    BossObjectsLayer* objects = field->addTagged(BossObjectsLayer::create(), Objects);
    initManager(objects);
    // The surround is shaped by the manager's blocks, so the objects have to be set up before
    // this.
    surround = field->addSurround(manager->getObjects()->blocks);
    if (surround) {
        surround->laySideFloors(objects);
        // The surround takes the backdrop's place with the manager and passes its calls on, so it
        // must be given the backdrop that attachBackground stored.
        surround->follow(backdrop);
        manager->setBackDelegate(surround);
    }
    addButton();
    return true;
}

void BossLayer::initManager(BMObjectsDelegate* objects) {
    manager->setDelegate(this);
    manager->setObjectsDelegate(objects);
    // Comes after both delegates are set, so that what is reported during the setup has a
    // receiver.
    manager->initObjects();
}

void BossLayer::attachBackground(DMBackDelegate* background) {
    backdrop = background;
    manager->setBackDelegate(background);
}

void BossLayer::update(float dt) {
    manager->update(dt);
    if (surround) surround->keepSideFloorsInStep();
}

void BossLayer::startGame() {
    ENGINE_ASSERT(manager, "manager is nullptr...");
    PlayLayer::startGame();
    CommonFunction::myEffectPlayWithFile("SE_Boss.mp3");
}

void BossLayer::incrementProgress() {
    if (delegate) delegate->incrementProgress();
}

void BossLayer::reportEndingMovieAnimationDone(EndingMovieStatus step) {
    // Only the goal pose moves the ending on; other steps are ignored.
    if (step == EndingMovieStatus::GoalPose) manager->updateEndingStatus(BattleEndingStatus::GoalWalk);
}

void BossLayer::reportEnd(bool isCleared) {
    if (delegate) delegate->endGame(isCleared);
}
