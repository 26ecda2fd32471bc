#pragma once

#include "Classes/Game/Model/RecordTypes.h"

// Hears of the objects of one type as they come on screen and as they leave.
template <class Record>
class RecordDelegate {
public:
    virtual void setObject(const Record& record) = 0;
    virtual void removeObject(const Record& record) = 0;

protected:
    ~RecordDelegate() = default;
};

template <class... Records>
class RecordDelegates : public RecordDelegate<Records>... {
public:
    using RecordDelegate<Records>::setObject...;
    using RecordDelegate<Records>::removeObject...;

protected:
    ~RecordDelegates() = default;
};

// What a stage run tells its object layer: setObject and removeObject for every record type and the
// best-reach marker, and the following. Positions are in the stage. A record's `position` never
// changes, so it identifies the view. The goal never leaves.
class DMObjectsDelegate : public RecordTypes::Apply<RecordDelegates, BestRecord> {
public:
    virtual void scrollObjects(float scrolled) = 0;
    // For the views that are made from now on.
    virtual void setBossSkin(bool on) = 0;

    virtual void startShakeRock(const RockData& rock) = 0;
    virtual void endShakeRock(const RockData& rock) = 0;
    virtual void resizeRock(const RockData& rock) = 0;
    virtual void moveConveyor(const ConveyorData& conveyor) = 0;
    virtual void moveLift(const LiftData& lift) = 0;
    virtual void moveBomb(const BombData& bomb) = 0;
    virtual void driftGhost(const GhostData& ghost) = 0;
    virtual void hideGhost(const GhostData& ghost) = 0;
    virtual void showGhost(const GhostData& ghost) = 0;
    virtual void turnGhost(const GhostData& ring) = 0;
    virtual void moveFire(const FireData& fire) = 0;
    virtual void moveMissile(const MissileData& missile) = 0;
    virtual void expandSpring(const SpringData& spring) = 0;
    virtual void hideAtlantis(const AtlantisData& atlantis) = 0;

    virtual void showJumpEffect(const engine::Point& position) = 0;
    virtual void showFlyEffect(const engine::Point& position, bool isRising) = 0;

    // For debugging: marks what killed the hero.
    virtual void onReportObjectsCollision(const engine::Rect& rect) = 0;

protected:
    ~DMObjectsDelegate() = default;
};
