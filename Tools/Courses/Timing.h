#pragma once

#include "Tools/Replay/StageReplay.h"

// A press of a winning recording, made where the hero has one jump.
struct Jump {
    std::size_t index = 0;  // among the touches; its release is the next
    float x = 0;
    // By how many ticks it can be moved, alone, and the recording still win.
    int early = 0;
    int late = 0;
};

// The jumps of a recording, each tried up to `limit` ticks either way.
std::vector<Jump> measureJumps(const ObjectsData& stage, const Touches& touches, int limit);

// Leaves out the jumps that the stage is won without.
void dropNeedlessJumps(const ObjectsData& stage, Touches& touches);

// Moves every jump to the middle of the ticks in which it succeeds.
void centreJumps(const ObjectsData& stage, Touches& touches, int limit);
