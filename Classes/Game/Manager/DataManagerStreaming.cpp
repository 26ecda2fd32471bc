/*
 * Brings objects into play ahead of the scroll and drops them behind it, guided by two tables of
 * cursors, nextObjects and lastObjects. streamObjects does this through ObjectsLogic, while the
 * best-record marker and the switchers have their own checks here. Those that read nextObjects or
 * activeObjects need them to exist already.
 */
#include <algorithm>

#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Numbers.h"

int DataManager::getNextObject(ObjectsMapKeys type) const {
    return nextObjects ? DataHandler::getUserObject(*nextObjects, type) : 0;
}

void DataManager::setNextObject(ObjectsMapKeys type, int key) {
    if (nextObjects) DataHandler::setUserObject(*nextObjects, type, key);
}

int DataManager::getLastObject(ObjectsMapKeys type) const {
    return lastObjects ? DataHandler::getUserObject(*lastObjects, type) : UserObjectsData::None;
}

void DataManager::setLastObject(ObjectsMapKeys type, int key) {
    if (lastObjects) DataHandler::setUserObject(*lastObjects, type, key);
}

void DataManager::streamObjects() {
    // The scroll is negated because it is added to a stage x to give a screen x.
    ObjectsLogic::checkRemoveObjects(this, -scrolled);
    ObjectsLogic::checkAddObjects(this, scrolled + StageMetrics::StreamingReach);
}

void DataManager::checkAddObject(const BestRecord&, float limit) {
    const int best = nextObjects->bestRecord;
    // A record beyond the limit keeps its cursor, so a later call can still place it.
    if (best < 1 || best >= total || best >= limit) return;

    nextObjects->bestRecord = UserObjectsData::None;
    setObject(DataHandler::convertIntToData(best));
    // In a window 480 wide, a marker at 300 is in view from the start and never meets the right
    // edge that checkBestRecord watches, so it rings here.
    if (best < winSize.width && delegate) delegate->ringBestRecordSoundEffect();
}

void DataManager::checkRemoveObject(const BestRecord& marker, float x) {
    constexpr float HalfWidth = 5;
    // For a marker at 100 and a scroll of 106, 100 + 5 - 106 is -1, so it goes.
    if (DataHandler::getIsActive(marker) && engine::toInt(marker.position + HalfWidth + x) < 0)
        removeObject(marker);
}

void DataManager::checkBestRecord(float dt) {
    BestRecord& marker = activeObjects->bestRecord;
    if (!DataHandler::getIsActive(marker) || marker.hasRung) return;
    if (!hasSweptOver(winSize.width + scrolled, marker.position, dt)) return;

    marker.hasRung = true;
    if (delegate) delegate->ringBestRecordSoundEffect();
}

void DataManager::checkNextSwitcher(float limit) {
    const bool isNew = ObjectsLogic::checkAddSwitchers(this, limit);
    if (!backDelegate || activeObjects->switchers.empty()) return;
    const SwitcherData& last = activeObjects->switchers.rbegin()->second;
    if (last.isStart) return;

    if (isNew) {
        backDelegate->setNextLayer(backgroundOf(last));
    } else {
        // Subtracting the reach from the limit gives back the scroll. A switcher at 5000 with a
        // scroll of 4800 gives 200, and one already passed gives 0.
        backDelegate->moveLayers(std::max(0.f, last.positionX - (limit - StageMetrics::StreamingReach)));
    }
}
