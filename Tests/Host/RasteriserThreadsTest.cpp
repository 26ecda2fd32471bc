#include "Host/RasteriserThreads.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <algorithm>
#include <csignal>

#include "Engine/Core/Format.h"
#include "Engine/Loop/MainLoop.h"
#include "Host/SuitedThreads.h"
#include "Tests/Host/Desktop.h"
#include "Tests/Host/ReleaseBuild.h"
#include "Tests/Support/Process.h"

using namespace testing;
using engine::DefaultFrameSize;
using engine::format;
using engine::Size;
namespace threads = host::rasteriserThreads;

namespace {

constexpr const char* Play = QUILLMOOR_ROOT "/play.sh";

// Runs the test's thread, and whatever it starts, on the first `count` of the cores that it may use, until
// the end of the scope.
class PinnedToCores {
public:
    explicit PinnedToCores(int count) {
        sched_getaffinity(0, sizeof all, &all);
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&chosen) < count; ++core) {
            if (CPU_ISSET(core, &all)) CPU_SET(core, &chosen);
        }
        sched_setaffinity(0, sizeof chosen, &chosen);
    }
    PinnedToCores(const PinnedToCores&) = delete;
    ~PinnedToCores() { sched_setaffinity(0, sizeof all, &all); }

private:
    cpu_set_t all;
};

}  // namespace

TEST(RasteriserThreads, GrowWithTheFramesPixelsUpToTheCoresAtHand) {
    const struct {
        double pixels;
        int cores, threads;
    } cases[] = {
        {1136 * 640, 2, 2},  {1136 * 640, 15, 2}, {1024 * 768, 4, 2},  {640 * 360, 15, 2},
        {1920 * 1080, 4, 4}, {1920 * 1080, 2, 2}, {2560 * 1080, 4, 4}, {2560 * 1080, 15, 5},
        {3840 * 1600, 8, 8}, {1920 * 1080, 1, 1}, {1136 * 640, 1, 1},  {1920 * 1080, 0, 1},
    };
    for (const auto [pixels, cores, expected] : cases)
        EXPECT_EQ(threads::suitedTo(pixels, cores), expected) << pixels << " pixels on " << cores << " cores";
}

// The window can grow to fill the desktop in the shape of the screen that it stands for, 1136x640 unless
// told; a shape beyond 4:3 to 2.4:1 is shown at the nearest of those. Without an X display, the window
// counts at the size asked for.
TEST(RasteriserThreads, SuitTheLargestThatTheWindowCanGrowToOnTheDesktop) {
    const struct {
        std::optional<Size> desktop;
        Size screen;
        int cores, threads;
    } cases[] = {
        // The README's examples, and those that it sums up as "or more".
        {Size{1920, 1080}, DefaultFrameSize, 2, 2},  // 1917x1080
        {Size{1920, 1080}, DefaultFrameSize, 3, 3},
        {Size{1920, 1080}, DefaultFrameSize, 4, 4},
        {Size{1920, 1080}, DefaultFrameSize, 15, 4},
        {Size{1920, 1080}, {1024, 768}, 2, 2},  // 1440x1080
        {Size{1920, 1080}, {1024, 768}, 3, 3},
        {Size{1920, 1080}, {1024, 768}, 15, 3},
        {Size{2560, 1080}, DefaultFrameSize, 15, 4},  // 1917x1080
        {Size{2560, 1080}, {2560, 1080}, 4, 4},
        {Size{2560, 1080}, {2560, 1080}, 5, 5},
        {Size{2560, 1080}, {2560, 1080}, 15, 5},
        {std::nullopt, DefaultFrameSize, 15, 2},
        {std::nullopt, {2560, 1080}, 15, 5},
        // Grown, shrunk, and held to the game's shapes.
        {Size{1920, 1080}, {640, 360}, 15, 4},
        {Size{1920, 1080}, {3840, 2160}, 15, 4},
        {Size{1920, 1080}, {2560, 1080}, 15, 3},  // 1920x810
        {Size{2560, 1080}, {3840, 1080}, 15, 5},  // 2592x1080 at 2.4:1, fitted to 2560x1067
        {Size{1366, 768}, DefaultFrameSize, 15, 2},
        {Size{3840, 2160}, DefaultFrameSize, 15, 14},  // 3834x2160
        {Size{1920, 1080}, DefaultFrameSize, 1, 1},
    };
    for (const auto& [desktop, screen, cores, expected] : cases) {
        EXPECT_EQ(threads::suitedToWindow(screen, desktop, cores), expected)
            << format("%gx%g", screen.width, screen.height) << " on "
            << (desktop ? format("%gx%g", desktop->width, desktop->height) : "no display") << " with "
            << cores << " cores";
    }
}

TEST(RasteriserThreads, TheCoresAreThoseThatTheProcessMayRunOn) {
    const int all = threads::usableCores();
    ASSERT_GE(all, 1);
    const PinnedToCores one(1);
    EXPECT_EQ(threads::usableCores(), 1);
}

TEST(RasteriserThreads, OnlySoftwareDrawingReadsTheSetting) {
    const struct {
        const char* renderer;
        const char* setting;
        int inForce;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "4", 4},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "", -1},  // Mesa's own number
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, -1},
        {"softpipe", "3", 3},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "4", -1},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", "6", -1},
    };
    for (const auto& [renderer, setting, inForce] : cases) {
        threads::keepFor(renderer, setting);
        EXPECT_EQ(threads::inForce(), inForce) << renderer << " with " << (setting ? setting : "nothing");
    }
}

// The game's process never sets the number itself: play.sh does, before Java starts any thread.
TEST(RasteriserThreads, PlayChoosesForTheWindowAndTheCoresUnlessThePlayerHas) {
    const int cores = std::min(threads::usableCores(), 4);
    const struct {
        const char* size;
        int cores;
        std::string player;
        int threads;
    } cases[] = {
        {"1920x1080", cores, "", threads::suitedTo(1920 * 1080, cores)},
        {"1136x640", 1, "", 1},
        {"1920x1080", cores, "3", 3},
    };
    for (const auto& [size, cores, player, expected] : cases) {
        const PinnedToCores pinned(cores);
        Strings settings{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "QUILLMOOR_LOG=1"};
        if (!player.empty()) settings.push_back("LP_NUM_THREADS=" + player);
        Process game({Play, "--size", size}, settings);
        ASSERT_TRUE(game.awaitLine("host: screen 0 is shown")) << PrintToString(game.output());
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitStatus(), 0);
        const std::string inForce =
            format(", with %d rasteriser thread%s", expected, expected == 1 ? "" : "s");
        EXPECT_THAT(game.output(), Contains(AllOf(StartsWith("host: drawn by "), EndsWith(inForce))))
            << size << " on " << cores << " cores";
    }
}

// A window resized after it opened keeps the context, and with it the number: the largest that it can become
// on the desktop counts, in the game's shape. The test's desktop is 1600x900.
TEST(RasteriserThreads, TheWindowCountsAsLargeAsItCanGrowOnTheDesktop) {
    const PinnedToCores pinned(std::min(threads::usableCores(), 4));
    const int cores = threads::usableCores();
    const Desktop desktop;
    // Grown to fill it, and shrunk to fit it as it opens, told in either form of the game's option.
    const struct {
        Strings options;
        double pixels;
    } cases[] = {
        {{}, 1597.5 * 900},
        {{"--size", "1136x640"}, 1597.5 * 900},
        {{"--size", "2560x1440"}, 1600 * 900},
        {{"--size=2560x1440"}, 1600 * 900},
        {{"--size=640x360", "--size", "1440x1080"}, 1200 * 900},
    };
    for (const auto& [options, pixels] : cases) {
        Strings command{ReleaseBuild / "rasteriser_threads"};
        command.insert(command.end(), options.begin(), options.end());
        Process choice(command, {desktop.setting()});
        EXPECT_EQ(choice.exitStatus(), 0);
        EXPECT_THAT(choice.output(), ElementsAre(std::to_string(threads::suitedTo(pixels, cores))))
            << PrintToString(options);
    }
}

// An option that the game would refuse for its form gets no number, rather than the default's: play.sh then
// leaves the threads to Mesa, and the game says what is wrong.
TEST(RasteriserThreads, AreNotChosenForAMistypedSize) {
    for (const char* option : {"--size2560x1440", "--siz=2560x1440", "--size=25601440", "--size"}) {
        Process choice({ReleaseBuild / "rasteriser_threads", option}, {});
        EXPECT_EQ(choice.exitStatus(), 2) << option;
        EXPECT_THAT(choice.output(), IsEmpty()) << option;
    }
}
