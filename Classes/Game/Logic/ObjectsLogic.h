#pragma once

#include "Classes/Game/Model/ObjectsData.h"
#include "Classes/Game/Model/PlayerData.h"

class DataManager;

// The walks over a run's objects: those that keep the on-screen set in step with the view, and the one
// that tests the hero against it.
class ObjectsLogic {
public:
    // Brings on whatever is still to come left of stage x `limit`, but for switchers.
    static void checkAddObjects(DataManager* run, float limit);
    static void checkAddObjects(DataManager* run, const ObjectsData& stage, float limit);
    // The same for switchers; true when there was one.
    static bool checkAddSwitchers(DataManager* run, float limit);
    static bool checkAddSwitchers(DataManager* run, const ObjectsData& stage, float limit);

    // Takes off at most one object of each type that is well behind the view. `offset` turns a stage x
    // into a screen x.
    static void checkRemoveObjects(DataManager* run, float offset);
    static void checkRemoveObjects(DataManager* run, const ObjectsData& onScreen, float offset);

    // For a hero who walks back: brings on afresh what was taken off and reaches right of `limit`.
    static void checkReviveObjects(DataManager* run, float limit);
    static void checkReviveObjects(DataManager* run, const ObjectsData& stage, float limit);

    // Tests platforms, then enemies, and stops with true at the first kill.
    static bool checkCollision(DataManager* run, ObjectsData& onScreen, PlayerData& hero,
                               const PlayerData& previous, engine::Point& damage);
};
