#pragma once

#include "Tools/Replay/StageReplay.h"

// Who a search plays as.
struct Player {
    int stride;            // ticks between his decisions
    int shortestTap;       // ticks from one jump to the next
    int shortestHold;      // ticks between a press and a release in flight
    std::size_t mostRuns;  // that are followed at once
};

inline constexpr Player Person{3, 18, 12, 700};
inline constexpr Player Machine{1, 1, 1, 20'000};

struct Attempt {
    bool hasWon = false;
    Touches touches;  // of the run that got farthest, when none has won
    float reach = 0;
};

// Looks at a run in the search, and says whether to follow it further.
using RunFilter = std::function<bool(const StageReplay& run)>;

// Tries every way to play on from `start`, all abreast, and gives the calmest that wins: the one with
// few touches and much room around the hero. Of runs that have come to much the same state it
// follows only the calmest.
Attempt search(const StageReplay& start, const Player& player, const RunFilter& filter = {});
