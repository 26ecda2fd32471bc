#pragma once

#include "Classes/App/Services/GameMode.h"

// Where the streaming of a run stands: for each record type, a key into that type's data set.
struct UserObjectsData {
    static constexpr int None = -1;  // any negative cursor reads as none

    UserObjectsData() = default;
    UserObjectsData(int stageID, _GameMode mode) : stageID(stageID), mode(mode) {}

    int stageID = 0;
    _GameMode mode = _GameMode::ModeNormal;
    int grounds = 0, bars = 0, scaffolds = 0, blocks = 0, rocks = 0, conveyors = 0, sliders = 0, lifts = 0;
    int triangles = 0, spikes = 0, bombs = 0, ghosts = 0, fires = 0, missiles = 0;
    int springs = 0, goal = 0, switchers = 0, rails = 0, atlantises = 0;
    int bestRecord = 0;  // the saved best reach, until its marker has been placed
};
