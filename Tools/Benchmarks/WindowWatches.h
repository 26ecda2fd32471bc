#pragma once

#include <string>
#include <vector>

// The window benchmark's watches of the screens, each in a process of its own that starts with its own
// setting of the rasteriser's threads, as play.sh sets it: the rasteriser reads it when the window opens,
// and the benchmark's process changes none of its own environment, as the game does not.
struct WindowWatch {
    std::string title;                     // over its column of the table
    std::vector<std::string> environment;  // each "NAME=value", for the process
};

// The watches for a benchmark started in that environment. Where the player has set LP_NUM_THREADS, with
// that alone. Otherwise twice: with Mesa's own number, a thread for each core that it counts, and with the
// host's choice for the window and the cores. Each has the rest of the environment as it is.
std::vector<WindowWatch> windowWatches(const std::vector<std::string>& environment, int mesasThreads,
                                       int hostsThreads);
