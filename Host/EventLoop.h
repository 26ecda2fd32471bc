#pragma once

#include "Engine/Loop/Application.h"
#include "Host/Fingers.h"
#include "Host/FramePacer.h"
#include "Host/Window.h"

namespace host {

// Gives a launched game its time, its touches and its trips to the background, until the window is closed.
class EventLoop {
public:
    EventLoop(engine::Application& app, Window& window) : app(app), window(window) {}

    void run();

private:
    void playFrame();
    void waitForEvent();
    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 kind);
    void setInBackground(bool isIn);
    void restartClock();
    void noteFrame();

    engine::Application& app;
    Window& window;
    Fingers fingers;
    std::optional<FramePacer> pacer;
    double lastFrameTime = 0;

    bool isClosed = false;
    bool hasFocus = true;  // until told otherwise: without a window manager the focus may never come
    bool isMinimised = false;
    bool isInBackground = false;
    bool isPictureStale = false;

    // For the diagnostics.
    const engine::Scene* lastScene = nullptr;
    double countedSince = 0;
    int countedFrames = 0;
};

}  // namespace host
