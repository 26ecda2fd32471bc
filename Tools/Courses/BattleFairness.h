#pragma once

#include <cstdint>
#include <vector>

#include "Tools/Replay/Touches.h"

// How fair a boss battle is with one seed of the random source: a win, and the fewest ticks over which one
// of its presses can move, the others fixed, and the battle still be won. The field is as wide on every
// screen, so the window's width plays no part.
struct BattleFairness {
    std::vector<int> presses;  // the ticks of the win found; none when none was found
    int narrowest = 0;         // ticks; 0 when no win was found
};

// The most ticks either way that a press's window is measured over.
inline constexpr int FairnessReach = 15;

// For the first two bosses the fight does not depend on the hero, and each press is tried at every tick
// in the second before the hero would be killed. The third boss's fight does: it starts from `recording`,
// moved as a whole to where it wins, or else from the same search as the others. Either way every press
// is then moved to the middle of its window, again and again, which widens the narrowest.
BattleFairness measureFairness(int bossId, std::uint32_t seed, const Touches& recording);

// As in Assets/Courses, a press held for eight ticks.
Touches touchesOf(const std::vector<int>& presses);
