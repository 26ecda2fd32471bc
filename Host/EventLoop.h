#pragma once

#include <functional>

#include "Engine/Loop/Application.h"
#include "Engine/Render/Preparation.h"
#include "Host/Fingers.h"
#include "Host/FramePacer.h"
#include "Host/FrameTally.h"
#include "Host/Window.h"

namespace host {

// Gives a launched game its time, its touches and its trips to the background, until the window is closed.
class EventLoop {
public:
    // Told, as each frame has been shown, when that frame began; it returns false to stop the loop.
    using FrameWatcher = std::function<bool(double frameStart)>;

    EventLoop(engine::Application& app, Window& window) : app(app), window(window) {}

    // Brings on the first scene, and plays it and those after it.
    void run();
    // Plays on from where the game stands, until the window is closed or the watcher says to stop.
    void play(const FrameWatcher& watcher = nullptr);
    // What `run` readies before the first frame of the scene on show, once the game has been launched.
    void prepareAtLaunch();

    bool isInBackground() const { return inBackground; }

private:
    double playFrame();
    void prepareIncoming();
    void waitForEvent();
    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 kind);
    void setInBackground(bool isIn);
    void restartClock();
    void noteFrame(double start);

    engine::Application& app;
    Window& window;
    Fingers fingers;
    std::optional<FramePacer> pacer;
    double lastFrameTime = 0;
    engine::Preparation preparation;
    engine::DrawList incoming;  // the scene that the curtain hides

    bool isClosed = false;
    bool hasFocus = true;  // until told otherwise: without a window manager the focus may never come
    bool isMinimised = false;
    bool inBackground = false;
    bool isPictureStale = false;

    // For the diagnostics.
    const engine::Scene* lastScene = nullptr;
    std::optional<FrameTally> tally;  // since the last line; none until the first frame after a restart
};

}  // namespace host
