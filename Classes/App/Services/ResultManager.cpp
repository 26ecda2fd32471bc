/*
 * Keeps the clear counts of one mode in memory and writes each counted clear straight to the saved
 * progress. loadData must come first, because it fills the counts and sets the mode whose records
 * are written.
 */
#include "Classes/App/Services/ResultManager.h"

#include <algorithm>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"

ResultManager* ResultManager::getInstance() {
    static ResultManager instance;
    return &instance;
}

bool ResultManager::init() {
    *this = {};
    return true;
}

void ResultManager::loadData(_GameMode newMode) {
    LOG_DEBUG("%s", "void ResultManager::loadData(int)");
    init();
    mode = newMode;
    for (int stage = 1; stage <= StageCount; ++stage) {
        finishCounts[stage] = PrivateUserDefault::getFinishCount(recordNumber(stage, mode));
        LOG_DEBUG("%d: %d", stage, finishCounts[stage]);
    }
    allFinished = PrivateUserDefault::getAllFinishDone(mode);
}

int ResultManager::getStageFinishCount(int stage) const {
    const auto found = finishCounts.find(stage);
    return found == finishCounts.end() ? 0 : found->second;
}

int ResultManager::getFinishStages() const {
    return std::ranges::count_if(finishCounts, [](const auto& entry) { return entry.second > 0; });
}

// Before a load, or for a stage outside 1 to StageCount, there is no entry, so nothing is counted
// or saved.
bool ResultManager::updateStageFinishCount(int stage) {
    if (const auto found = finishCounts.find(stage); found != finishCounts.end()) {
        found->second = engine::addSaturating(found->second, 1);
        PrivateUserDefault::setFinishCount(recordNumber(stage, mode), found->second);
    }
    return checkAllFinish();
}

// justAllFinished stays true after the call that set it, so later calls answer true as well until
// the next load.
bool ResultManager::checkAllFinish() {
    if (!allFinished && getFinishStages() == StageCount) {
        allFinished = justAllFinished = true;
        PrivateUserDefault::setAllFinishDone(mode, true);
    }
    return justAllFinished;
}
