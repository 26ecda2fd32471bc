// How many frames a second each screen gets in a real window on the display at hand: the host's own window
// and event loop, with its vsync, its frame pacing and its catching up, while the game steps with the wall
// clock and the screen's finger plays as a player's would. Where the screen frame benchmark tells what a
// frame costs, this tells whether the frames keep up, scene changes and the display's copy of each frame
// included. A frame lasts from its start to the start of the next, as in the host's log; its CPU is that of
// the whole process, the rasteriser's threads too.
// Where software draws, each screen is watched twice, each time in a process of its own: with as many
// rasteriser threads as Mesa starts by itself, and with the number that play.sh chooses for the window and
// the cores, set as play.sh sets it, in the environment that the process starts with. A player's setting of
// LP_NUM_THREADS is watched alone. Run it with the cores of a player's machine, e.g. under a virtual
// display:
//   taskset -c 0,1 build/release/window_frame_benchmark [--size WxH] [part of a screen's name]
// The game runs at 90 steps a second; a screen that keeps up shows 90 frames in each of them. Each
// into-battle watch crosses a change of screen, from a castle's door into its battle, with nothing of the
// battle drawn before: its longest frame is the one a player would see at that change. Watch one alone, in a
// process of its own, for a battle's first frames on a cold start: window_frame_benchmark into-battle-1

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/StepClock.h"
#include "Host/EventLoop.h"
#include "Host/RasteriserThreads.h"
#include "Host/ScreenSize.h"
#include "Host/SuitedThreads.h"
#include "Host/Window.h"
#include "Tools/Benchmarks/WindowWatches.h"
#include "Tools/Fixtures/PlayedScreens.h"

using namespace engine;

namespace {

// Each screen is watched this long from the start of its stretch, as the host's log counts its frames.
constexpr double WatchedSeconds = 5;
constexpr const char* AloneOption = "--alone";  // one watch in this process, in lines for another to read

struct Watched {
    // The screen's own stretch: its busiest second, a movie, a swipe.
    std::optional<host::FrameTally> stretch;
    std::optional<host::FrameTally> whole;  // the stretch and what follows it, to the end of the watch
    double cpuSeconds = 0;                  // over the whole watch
    bool wasInBackground = false;
};

double processCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + time.tv_nsec * 1e-9;
}

void count(std::optional<host::FrameTally>& tally, double frameStart) {
    tally ? tally->frameBegins(frameStart) : (void)tally.emplace(frameStart);
}

// Frames as the game makes them: the host's own event loop with its pacer, from the screen's stretch on.
Watched watch(host::EventLoop& loop, host::Window& window, int stretchSteps) {
    const auto watchedSteps =
        std::uint64_t(std::max(stretchSteps, int(std::lround(WatchedSeconds / mainLoop().frameInterval()))));
    window.draw();  // the screen's pictures go to the renderer before the watch begins, as on its first frame

    const std::uint64_t firstStep = stepClock.number;
    double firstCpu = 0;
    Watched watched;
    loop.play([&](double frameStart) {
        if (!watched.whole) firstCpu = processCpuSeconds();
        const std::uint64_t stepped = stepClock.number - firstStep;
        if (!watched.stretch || stepped <= std::uint64_t(stretchSteps)) count(watched.stretch, frameStart);
        count(watched.whole, frameStart);
        watched.wasInBackground |= loop.isInBackground();
        if (stepped < watchedSteps) return true;
        watched.cpuSeconds = processCpuSeconds() - firstCpu;
        return false;
    });
    return watched;
}

// What one watch of a screen gave.
struct Row {
    double stretchRate = 0, stretchLongest = 0, wholeRate = 0, wholeLongest = 0;  // frames a second, ms
    double cpuPerFrame = 0;                                                       // ms
    int isPaused = 0;

    static constexpr const char* Format = "%lf %lf %lf %lf %lf %d";
};

// Watches each screen whose name holds `only`, and prints the threads in force, then a row for each screen.
int watchScreens(Size screen, const std::string& only) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
    Log::redirect([](const Log::Line&) {});  // the game's own diagnostics would break up the table
    const auto window = host::Window::open("Quillmoor benchmark", screen, GameApp().surfaceFormat());
    if (!window) return 1;
    const PlayedScreens game(screen);
    host::EventLoop loop(*Application::current(), *window);
    loop.prepareAtLaunch();  // as the game does before its first frame, curtains' plain colour included

    std::printf("threads %d, %d steps a second\n", host::rasteriserThreads::inForce(),
                int(std::lround(1 / mainLoop().frameInterval())));
    for (const ScreenVisit& visit : PlayedScreens::visits()) {
        if (visit.name.find(only) == std::string::npos || !visit.reach()) continue;
        const Watched watched = watch(loop, *window, visit.frames);
        std::printf("%s %.1f %.1f %.1f %.1f %.2f %d\n", visit.name.c_str(), watched.stretch->framesASecond(),
                    watched.stretch->longestFrame() * 1e3, watched.whole->framesASecond(),
                    watched.whole->longestFrame() * 1e3,
                    watched.cpuSeconds / watched.whole->frameCount() * 1e3, int(watched.wasInBackground));
        std::fflush(stdout);
    }
    return 0;
}

// What a watch of the screens in a process of its own gave.
struct Run {
    int threads = -2;  // -2: no window; otherwise as `rasteriserThreads::inForce`
    int stepsASecond = 0;
    std::map<std::string, Row> rows;
};

std::vector<std::string> ownEnvironment() {
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each) variables.emplace_back(*each);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& each : words) pointers.push_back(each.data());
    pointers.push_back(nullptr);
    return pointers;
}

Run runAlone(std::vector<std::string> arguments, std::vector<std::string> environment) {
    arguments.insert(arguments.begin(), {"/proc/self/exe", AloneOption});
    std::vector<char*> words = pointersTo(arguments);
    std::vector<char*> variables = pointersTo(environment);

    Run run;
    int ends[2];
    if (pipe(ends) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t child = 0;
    const bool isStarted =
        posix_spawn(&child, words[0], &actions, nullptr, words.data(), variables.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    FILE* output = fdopen(ends[0], "r");
    for (char line[256]; isStarted && std::fgets(line, sizeof line, output);) {
        char name[64] = "";
        int skipped = 0;
        if (std::sscanf(line, "threads %d, %d steps", &run.threads, &run.stepsASecond) == 2) continue;
        if (std::sscanf(line, "%63s %n", name, &skipped) < 1) continue;
        Row row;
        if (std::sscanf(line + skipped, Row::Format, &row.stretchRate, &row.stretchLongest, &row.wholeRate,
                        &row.wholeLongest, &row.cpuPerFrame, &row.isPaused) == 6)
            run.rows[name] = row;
    }
    fclose(output);
    if (isStarted) waitpid(child, nullptr, 0);
    return run;
}

std::string nameOf(const Run& run) {
    if (run.threads == -2) return "(no window)";
    if (run.threads == -1) return "(not drawn by software)";
    return std::to_string(run.threads) + (run.threads == 1 ? " rasteriser thread" : " rasteriser threads");
}

void printTable(Size screen, std::span<const Run> runs, std::span<const std::string> titles) {
    std::printf(
        "%.0fx%.0f, %d steps a second: frames a second over each screen's stretch and over %.0f s, the "
        "longest frame in each (ms), and the CPU of a frame over the %.0f s (ms)\n",
        screen.width, screen.height, runs.front().stepsASecond, WatchedSeconds, WatchedSeconds);
    std::printf("%-16s", "");
    for (std::size_t i = 0; i < runs.size(); ++i)
        std::printf(" | %-44s", (titles[i] + ": " + nameOf(runs[i])).c_str());
    std::printf("\n%-16s", "screen");
    for (std::size_t i = 0; i < runs.size(); ++i)
        std::printf(" | %8s %8s %8s %8s %8s", "stretch", "longest", "whole", "longest", "CPU ms");
    std::printf("\n");
    for (const ScreenVisit& visit : PlayedScreens::visits()) {
        if (std::ranges::none_of(runs, [&](const Run& run) { return run.rows.contains(visit.name); }))
            continue;
        std::printf("%-16s", visit.name.c_str());
        bool isPaused = false;
        for (const Run& run : runs) {
            const auto found = run.rows.find(visit.name);
            if (found == run.rows.end()) {
                std::printf(" | %44s", "never came");
                continue;
            }
            const Row& row = found->second;
            std::printf(" | %8.1f %8.1f %8.1f %8.1f %8.2f", row.stretchRate, row.stretchLongest,
                        row.wholeRate, row.wholeLongest, row.cpuPerFrame);
            isPaused |= row.isPaused != 0;
        }
        std::printf("%s\n", isPaused ? "  (the window lost the focus, and the game paused)" : "");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    bool isAlone = false;
    const std::vector<std::string> arguments(argv + 1, argv + argc);  // as each watch's process is given them
    const auto screen =
        host::readScreenOptions(std::span(argv + 1, argv + argc), [&](std::string_view other) {
            if (other == AloneOption) return isAlone = true;
            if (other.starts_with('-')) return false;
            only = other;
            return true;
        });
    if (!screen) {
        std::fprintf(stderr, "usage: window_frame_benchmark [--size WxH] [part of a screen's name]\n");
        return 2;
    }
    if (isAlone) return watchScreens(*screen, only);

    std::vector<Run> runs;
    std::vector<std::string> titles;
    for (WindowWatch& each : windowWatches(ownEnvironment(), int(std::thread::hardware_concurrency()),
                                           host::rasteriserThreads::suitedToWindow(*screen))) {
        runs.push_back(runAlone(arguments, std::move(each.environment)));
        titles.push_back(std::move(each.title));
    }
    printTable(*screen, runs, titles);
}
