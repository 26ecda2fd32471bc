#pragma once

#include <map>

#include "Classes/App/Services/GameMode.h"

// How often each stage of one mode has been cleared, and whether all of them have.
class ResultManager {
public:
    static ResultManager* getInstance();
    // Forgets what was loaded.
    bool init();

    void loadData(_GameMode newMode);

    int getStageFinishCount(int stage) const;
    bool hasStageFinished(int stage) const { return getStageFinishCount(stage) > 0; }
    int getFinishStages() const;
    bool hasAllFinished() const { return allFinished; }

    // Counts a clear. Both tell whether the last missing stage has been cleared since the load.
    bool updateStageFinishCount(int stage);
    bool checkAllFinish();

private:
    std::map<int, int> finishCounts;
    _GameMode mode = _GameMode::ModeNormal;
    bool allFinished = false;
    bool justAllFinished = false;
};
