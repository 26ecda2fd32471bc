// How many frames a second each screen gets in a real window on the display at hand: the host's own window,
// with its vsync and its frame pacing, while the game steps with the wall clock and the screen's finger
// plays as a player's would. Where the screen frame benchmark tells what a frame costs, this tells whether
// the frames keep up, scene changes and the display's copy of each frame included.
// Run it with the cores of a player's machine, e.g. under a virtual display:
//   taskset -c 0,1 build/release/window_frame_benchmark [--size WxH] [part of a screen's name]
// The game runs at 90 steps a second; a screen that keeps up shows 90 frames in each of them.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Host/FramePacer.h"
#include "Host/Window.h"
#include "Tools/Fixtures/PlayedScreens.h"

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr Size DefaultScreen{1136, 640};
// Each screen is watched this long from the start of its stretch, as the host's log counts its frames.
constexpr double WatchedSeconds = 5;
// After a stall the lost steps are given up, not made up with a burst.
constexpr int MostStepsToCatchUp = 3;

double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Watch {
    int frames = 0;
    double seconds = 0;
    double longestFrame = 0;

    double framesASecond() const { return seconds > 0 ? frames / seconds : 0; }
};

struct Watched {
    Watch stretch;  // the screen's own stretch: its busiest second, a movie, a swipe
    Watch whole;    // the stretch and what follows it, to the end of the watch
};

// Frames as the host's event loop makes them: steps that the wall clock has made due, the frame shown,
// and a sleep for as long as the pacer says.
Watched watch(host::Window& window, int stretchSteps) {
    const double interval = mainLoop().frameInterval();
    const int watchedSteps = std::max(stretchSteps, int(std::lround(WatchedSeconds / interval)));
    window.draw();  // the screen's pictures go to the renderer before the watch begins, as on its first frame

    const double start = now();
    host::FramePacer pacer(interval, window.vsyncRate(), start);
    Watched watched;
    double last = start;
    double unspent = 0;
    for (int stepped = 0; stepped < watchedSteps;) {
        const double frameStart = now();
        unspent += std::min(frameStart - std::exchange(last, frameStart), interval * MostStepsToCatchUp);
        for (; unspent >= interval && stepped < watchedSteps; unspent -= interval, ++stepped)
            PlayedScreens::step();
        window.draw();
        const double frameEnd = now();
        const double sleep = pacer.sleepAfterFrame(frameEnd);

        for (Watch* counted : {&watched.stretch, &watched.whole}) {
            if (counted == &watched.stretch && stepped > stretchSteps) continue;
            ++counted->frames;
            counted->seconds = frameEnd + sleep - start;  // up to when the next frame begins
            counted->longestFrame = std::max(counted->longestFrame, frameEnd - frameStart);
        }
        std::this_thread::sleep_for(Seconds(sleep));
    }
    return watched;
}

bool readSize(const char* text, Size& size) {
    int width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0) return false;
    size = {float(width), float(height)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Size screen = DefaultScreen;
    const char* only = "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc && readSize(argv[i + 1], screen)) {
            ++i;
        } else if (argv[i][0] != '-') {
            only = argv[i];
        } else {
            std::fprintf(stderr, "usage: window_frame_benchmark [--size WxH] [part of a screen's name]\n");
            return 2;
        }
    }

    SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
    Log::redirect([](const Log::Line&) {});  // the game's own diagnostics would break up the table
    const auto window = host::Window::open("Quillmoor benchmark", screen, GameApp().surfaceFormat());
    if (!window) return 1;
    const PlayedScreens game(screen);

    std::printf("%.0fx%.0f, %d steps a second, frames a second over each screen's stretch and over %.0f s\n",
                screen.width, screen.height, int(std::lround(1 / mainLoop().frameInterval())),
                WatchedSeconds);
    std::printf("%-16s %10s %14s %10s %16s\n", "screen", "stretch", "longest (ms)", "whole", "longest (ms)");
    for (const ScreenVisit& visit : PlayedScreens::visits()) {
        if (visit.name.find(only) == std::string::npos) continue;
        if (!visit.reach()) {
            std::printf("%-16s never came\n", visit.name.c_str());
            continue;
        }
        const Watched watched = watch(*window, visit.frames);
        std::printf("%-16s %10.1f %14.1f %10.1f %16.1f\n", visit.name.c_str(),
                    watched.stretch.framesASecond(), watched.stretch.longestFrame * 1e3,
                    watched.whole.framesASecond(), watched.whole.longestFrame * 1e3);
        std::fflush(stdout);
    }
}
