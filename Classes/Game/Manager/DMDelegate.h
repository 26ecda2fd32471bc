#pragma once

#include "Classes/Game/Manager/PlayDelegate.h"
#include "Classes/Game/Model/ActionType.h"

// What a stage run tells its play layer. The best reach is saved before it reports any of its ends.
class DMDelegate : public virtual PlayDelegate {
public:
    virtual void setBossSkin(bool on) = 0;
    // The third end of a run, besides a kill and the goal.
    virtual void reachPlayerBoss() = 0;

    virtual void updatePercentage(float percent) = 0;
    virtual void showSwitchText(ActionType actionType) = 0;
    virtual void ringBestRecordSoundEffect() = 0;

protected:
    ~DMDelegate() = default;
};
