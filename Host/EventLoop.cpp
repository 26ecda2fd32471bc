#include "Host/EventLoop.h"

#include <chrono>
#include <thread>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace host {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr const char* LogTag = "host";
constexpr double FrameCountSeconds = 5;
// Of each frame while a curtain hides the next scene, the time that may go to making that scene ready.
constexpr double PreparingSeconds = 0.004;

double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void EventLoop::run() {
    mainLoop().step();  // brings on the first scene
    prepareAtLaunch();
    // Where software draws, the first picture still builds code that the preparing did not, and so takes two
    // or three frames' time: shown before the clock starts, it delays the title's first picture instead of
    // holding up its second.
    window.draw();
    play();
}

// All of the scene before the first frame, and plain colour too, which a later scene draws if this one does
// not.
void EventLoop::prepareAtLaunch() {
    mainLoop().render(incoming);
    incoming.addFill({}, {{}, {1, 1}});
    while (preparation.advance(mainLoop().renderer(), incoming)) continue;
}

void EventLoop::play(const FrameWatcher& watcher) {
    restartClock();
    isClosed = false;
    while (!isClosed) {
        if (!mainLoop().isAnimating()) {
            waitForEvent();
        } else if (const double start = playFrame(); watcher && !watcher(start)) {
            return;
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
}

// Tells when the frame began.
double EventLoop::playFrame() {
    const double time = now();
    mainLoop().advance(time - std::exchange(lastFrameTime, time));
    prepareIncoming();
    window.draw();
    if (Log::isVerbose()) noteFrame(time);
    std::this_thread::sleep_for(Seconds(pacer->sleepAfterFrame(now())));
    return time;
}

// A little at each frame, so that the scene's first frame after the curtain is no longer than the others.
void EventLoop::prepareIncoming() {
    if (!mainLoop().renderIncoming(incoming)) return;
    const double start = now();
    while (preparation.advance(mainLoop().renderer(), incoming) && now() - start < PreparingSeconds) continue;
}

void EventLoop::waitForEvent() {
    if (std::exchange(isPictureStale, false) && !isMinimised) window.draw();
    if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        default: fingers.handle(event, window.size());
    }
}

void EventLoop::handleWindowEvent(Uint8 kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: isMinimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: isPictureStale = true; break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: restartClock(); break;
    }
    setInBackground(!hasFocus || isMinimised);
}

void EventLoop::setInBackground(bool isIn) {
    if (isIn == std::exchange(inBackground, isIn)) return;
    isIn ? app.onEnteredBackground() : app.onEnteringForeground();
    audio().setEffectsHeld(isIn);
    fingers.setInBackground(isIn);
    isPictureStale = true;  // the game may have opened its pause overlay
    restartClock();
    LOG_TAGGED(LogTag, "in the %s", isIn ? "background" : "foreground");
}

void EventLoop::restartClock() {
    lastFrameTime = now();
    tally.reset();
    pacer.emplace(mainLoop().frameInterval(), window.vsyncRate(), lastFrameTime);
}

void EventLoop::noteFrame(double start) {
    const Scene* scene = mainLoop().runningScene();
    if (scene != std::exchange(lastScene, scene) && scene && !scene->children().empty()) {
        LOG_TAGGED(LogTag, "screen %d is shown", scene->children().front()->tag());
    }

    if (!tally) return (void)tally.emplace(start);
    tally->frameBegins(start);
    if (tally->seconds() < FrameCountSeconds) return;
    LOG_TAGGED(LogTag, "%.1f frames a second, longest %.0f ms", tally->framesASecond(),
               tally->longestFrame() * 1e3);
    tally.emplace(start);
}

}  // namespace host
