#include "Tools/Benchmarks/WindowWatches.h"

#include <gmock/gmock.h>

using namespace testing;
using Strings = std::vector<std::string>;

// Each watch starts with the display, the home and all else of the benchmark's environment, and with one
// setting of the threads: its own. Mesa's default is 15 threads here, and the host's choice 4.
TEST(WindowWatches, EachHasItsOwnThreadsAndTheRestOfTheEnvironment) {
    const Strings inherited{"DISPLAY=:7", "HOME=/home/player", "XDG_RUNTIME_DIR=/run/user/1000"};
    const struct {
        std::string player;  // none where empty
        std::vector<std::pair<std::string, std::string>> watches;
    } cases[] = {
        {"", {{"Mesa's default", "LP_NUM_THREADS=15"}, {"the host's choice", "LP_NUM_THREADS=4"}}},
        {"LP_NUM_THREADS=",
         {{"Mesa's default", "LP_NUM_THREADS=15"}, {"the host's choice", "LP_NUM_THREADS=4"}}},
        {"LP_NUM_THREADS=3", {{"as set", "LP_NUM_THREADS=3"}}},
    };
    for (const auto& [player, expected] : cases) {
        Strings environment = inherited;
        if (!player.empty()) environment.insert(environment.begin() + 1, player);
        const std::vector<WindowWatch> watches = windowWatches(environment, 15, 4);
        ASSERT_EQ(watches.size(), expected.size()) << player;
        for (std::size_t i = 0; i < watches.size(); ++i) {
            EXPECT_EQ(watches[i].title, expected[i].first);
            Strings wanted = inherited;
            wanted.push_back(expected[i].second);
            EXPECT_THAT(watches[i].environment, UnorderedElementsAreArray(wanted)) << player;
        }
    }
}
