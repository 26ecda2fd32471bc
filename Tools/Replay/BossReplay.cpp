/*
 * Steps a BossManager with this object as its delegate: the callbacks raise flags during an
 * update, and the replies go back right after it.
 */
#include "Tools/Replay/BossReplay.h"

BossReplay::BossReplay(int bossId, BMObjectsDelegate* objects, float fieldWidth)
    : manager(engine::Ref<BossManager>::adopt(BossManager::create(bossId, fieldWidth))) {
    manager->setDelegate(this);
    manager->setObjectsDelegate(objects);
    manager->initObjects();
}

void BossReplay::update() {
    manager->update(StepTime);
    // The flag is cleared before the reply, so a request made during the reply is kept.
    if (std::exchange(isCurtainClosing, false))
        manager->updateEndingStatus(BattleEndingStatus::CurtainClosing);
    if (std::exchange(runningMovie, std::nullopt)) manager->updateEndingStatus(BattleEndingStatus::GoalWalk);
}
