// What a frame of each screen costs where the graphics are drawn by the processor: the game's step, its
// draw list and the real renderer into a surface of the window's size, until the drawing is done. Time
// counts every thread of the process, the renderer's too, so "CPU" tells how many cores a frame keeps
// busy. Run it with the cores of a player's machine: `taskset -c 0,1 build/release/screen_frame_benchmark`.
// At 90 frames a second a frame has 11.1 ms; the title should take less than that in CPU.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Renderer.h"
#include "Tools/Fixtures/PlayedScreens.h"

using namespace engine;

namespace {

struct Surface {
    int width, height;
};

// A phone, a tablet's 4:3, a desktop window and a wide monitor.
constexpr Surface Surfaces[] = {
    {int(DefaultFrameSize.width), int(DefaultFrameSize.height)}, {1024, 768}, {1920, 1080}, {2560, 1080}};

// Drawing goes to an offscreen surface of the window's size and format, made once for each size.
void useSurface(Surface surface) {
    static std::map<std::pair<int, int>, SDL_Window*> windows;
    static SDL_GLContext context = nullptr;
    if (!context) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
        if (SDL_VideoInit("offscreen") != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // As the host's window: colours alone, since the renderer cuts holes with a stencil of its own.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    }
    SDL_Window*& window = windows[{surface.width, surface.height}];
    if (!window) {
        window = SDL_CreateWindow("benchmark", 0, 0, surface.width, surface.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) throw std::runtime_error(SDL_GetError());
    }
    if (!context) context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0) throw std::runtime_error(SDL_GetError());
}

// Times each frame of the visit's stretch of the screen.
void framesOf(benchmark::State& state, const ScreenVisit& visit, Surface surface) {
    useSurface(surface);
    const PlayedScreens game({float(surface.width), float(surface.height)});
    const Reached reached = visit.reach();
    if (!reached) return state.SkipWithError("the screen never came");

    DrawList list;
    Renderer& renderer = mainLoop().renderer();
    const auto drawFrame = [&] {
        mainLoop().render(list);
        renderer.draw(list, {0, 0, surface.width, surface.height});
        glFinish();
    };
    drawFrame();  // the screen's pictures go to the renderer before the timing begins, as in the window
                  // benchmark
    std::vector<double> fills;
    std::size_t mostDrawCalls = 0;
    for (auto _ : state) {
        PlayedScreens::step();
        drawFrame();
        fills.push_back(filledShare(list));
        mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
    }
    // The stretch's place in the play, so that a change which moves it shows as such, not only as a cost.
    if (reached.startStep) state.counters["startStep"] = *reached.startStep;
    state.counters["drawCalls"] = double(mostDrawCalls);
    state.counters["filled"] = std::accumulate(fills.begin(), fills.end(), 0.0) / fills.size();
    state.counters["mostFilled"] = *std::ranges::max_element(fills);
}

}  // namespace

int main(int argc, char** argv) {
    for (const ScreenVisit& visit : PlayedScreens::visits()) {
        for (const Surface surface : Surfaces) {
            const std::string name =
                visit.name + "/" + std::to_string(surface.width) + "x" + std::to_string(surface.height);
            benchmark::RegisterBenchmark(name.c_str(), framesOf, visit, surface)
                ->Iterations(visit.frames)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
