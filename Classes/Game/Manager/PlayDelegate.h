#pragma once

#include "Classes/Game/Manager/PlayerCodes.h"
#include "Engine/Core/Geometry.h"

// What a stage run and a battle alike tell their play layer. Positions are on the screen; the hero's is
// that of his feet.
class PlayDelegate {
public:
    // The implementer hands its new background to the manager's setBackDelegate before returning.
    virtual void initBackGrounds(int backgroundType) = 0;

    virtual void animatePlayer(PlayerAnimation animation) = 0;
    // The run waits for updateSwitchingStatus after a pipe step, and for updateEndingStatus after the pose.
    virtual void movePlayer(PlayerMovie movie) = 0;
    virtual void setPlayerPosition(const engine::Point& position) = 0;
    virtual void setPlayerPositionX(float x) = 0;
    virtual void setPlayerPositionY(float y) = 0;
    // He has bumped his head.
    virtual void boundPlayer() = 0;
    // Something deadly was hit here; the hero may yet survive it.
    virtual void showDamageEffect(const engine::Point& position) = 0;

    // Either ends the run, and the implementer must stop updating.
    virtual void killPlayer() = 0;
    virtual void reachPlayerGoal() = 0;

    virtual void onReportStartEndingMovie() = 0;
    // The run waits for updateEndingStatus once the darkness has closed around the point.
    virtual void showDarkLayer(const engine::Point& position) = 0;
    virtual void updateDarkLayer(float dt) = 0;

protected:
    ~PlayDelegate() = default;
};
