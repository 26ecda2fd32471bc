#pragma once

#include <cstdint>

namespace engine {

// Where the main loop stands, for the nodes and actions that need to know.
struct StepClock {
    std::uint64_t number = 0;  // of the step that is running, or else of the last one
    bool isStepping = false;
    // Inside an action's callback: the seconds since it fell due. A script that the callback starts
    // makes them up, so a movie of many short scripts ends on time.
    double lateness = 0;
};

inline StepClock stepClock;

}  // namespace engine
