#pragma once

#include <tuple>

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Model/RecordTypes.h"

// Where the streaming of a run stands: for each record type, a key into that type's data set.
struct UserObjectsData {
    static constexpr int None = -1;  // any negative cursor reads as none

    UserObjectsData() = default;
    UserObjectsData(int stageID, _GameMode mode) : stageID(stageID), mode(mode) {}

    template <class Record>
    int& cursor() {
        return std::get<RecordTypes::indexOf<Record>>(
            std::tie(grounds, bars, scaffolds, blocks, rocks, conveyors, sliders, lifts, triangles, spikes,
                     bombs, ghosts, fires, missiles, springs, goal, switchers, rails, atlantises));
    }
    template <class Record>
    const int& cursor() const {
        return const_cast<UserObjectsData&>(*this).cursor<Record>();
    }

    int stageID = 0;
    _GameMode mode = _GameMode::ModeNormal;
    int grounds = 0, bars = 0, scaffolds = 0, blocks = 0, rocks = 0, conveyors = 0, sliders = 0, lifts = 0;
    int triangles = 0, spikes = 0, bombs = 0, ghosts = 0, fires = 0, missiles = 0;
    int springs = 0, goal = 0, switchers = 0, rails = 0, atlantises = 0;
    int bestRecord = 0;  // the saved best reach, until its marker has been placed
};
