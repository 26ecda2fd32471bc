/*
 * Records the given tries and one finish for stages 1 to lastStage, unlocks the stage after them,
 * then has ResultManager load the normal mode before it checks for a full finish.
 */
#include "Tools/Fixtures/Progress.h"

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"

void clearStagesUpTo(int lastStage, int triesEach) {
    constexpr _GameMode Normal = _GameMode::ModeNormal;
    for (int stage = 1; stage <= lastStage; ++stage) {
        PrivateUserDefault::setStageTrials(stage, triesEach);
        PrivateUserDefault::setFinishCount(stage, 1);
    }
    PrivateUserDefault::setUnlockedStage(Normal, lastStage + 1);
    ResultManager::getInstance()->loadData(Normal);
    ResultManager::getInstance()->checkAllFinish();
}
