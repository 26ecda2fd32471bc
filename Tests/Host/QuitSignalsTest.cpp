#include "Host/QuitSignals.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

using host::QuitSignals;
using testing::KilledBySignal;

namespace {

constexpr int StillRunning = 3;

}  // namespace

// The first asks the game to end; should it not end soon enough, the second ends it.
TEST(QuitSignals, TheFirstSignalAsksToQuitAndTheNextEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [first, second] : {std::pair{SIGTERM, SIGTERM}, {SIGINT, SIGTERM}, {SIGTERM, SIGINT}}) {
        EXPECT_EXIT(
            {
                const QuitSignals signals;
                std::raise(first);
                if (!signals.haveArrived()) std::_Exit(EXIT_FAILURE);
                std::raise(second);
                std::_Exit(StillRunning);
            },
            KilledBySignal(second), "")
            << first << " then " << second;
    }
}

// As when Java runs the game a second time, after a signal ended the first.
TEST(QuitSignals, ASecondWatchStartsWithNoSignalArrived) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                const QuitSignals first;
                std::raise(SIGTERM);
                if (!first.haveArrived()) std::_Exit(EXIT_FAILURE);
            }
            const QuitSignals second;
            std::_Exit(second.haveArrived() ? EXIT_FAILURE : StillRunning);
        },
        testing::ExitedWithCode(StillRunning), "");
}

// As the game closes its sound device and lets go of its scenes, which may take long.
TEST(QuitSignals, OnceTheyAreNoLongerAnsweredASignalEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { const QuitSignals signals; }
            std::raise(SIGTERM);
            std::_Exit(StillRunning);
        },
        KilledBySignal(SIGTERM), "");
}
