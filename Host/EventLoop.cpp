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

double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void EventLoop::run() {
    mainLoop().step();  // brings on the first scene
    restartClock();
    while (!isClosed) {
        mainLoop().isAnimating() ? playFrame() : waitForEvent();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
}

void EventLoop::playFrame() {
    const double time = now();
    mainLoop().advance(time - std::exchange(lastFrameTime, time));
    window.draw();
    if (Log::isVerbose()) noteFrame();
    std::this_thread::sleep_for(Seconds(pacer->sleepAfterFrame(now())));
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
    if (isIn == std::exchange(isInBackground, isIn)) return;
    isIn ? app.onEnteredBackground() : app.onEnteringForeground();
    audio().setEffectsHeld(isIn);
    fingers.setInBackground(isIn);
    isPictureStale = true;  // the game may have opened its pause overlay
    restartClock();
    LOG_TAGGED(LogTag, "in the %s", isIn ? "background" : "foreground");
}

void EventLoop::restartClock() {
    lastFrameTime = countedSince = now();
    countedFrames = 0;
    pacer.emplace(mainLoop().frameInterval(), window.vsyncRate(), lastFrameTime);
}

void EventLoop::noteFrame() {
    const Scene* scene = mainLoop().runningScene();
    if (scene != std::exchange(lastScene, scene) && scene && !scene->children().empty()) {
        LOG_TAGGED(LogTag, "screen %d is shown", scene->children().front()->tag());
    }

    ++countedFrames;
    if (lastFrameTime - countedSince < FrameCountSeconds) return;
    LOG_TAGGED(LogTag, "%.1f frames a second", countedFrames / (lastFrameTime - countedSince));
    countedSince = lastFrameTime;
    countedFrames = 0;
}

}  // namespace host
