#pragma once

#include <SDL_video.h>

#include <memory>

#include "Engine/Loop/Application.h"
#include "Engine/Render/DrawList.h"

namespace host {

// The window that plays the part of the phone's screen, with its GL context.
class Window {
public:
    // Null, with an error in the log, when there is no display or it cannot draw the game.
    static std::unique_ptr<Window> open(const char* title, engine::Size screen, engine::SurfaceFormat format);
    Window(const Window&) = delete;
    ~Window();

    // In the units of mouse events, of which a high-DPI display has fewer than pixels.
    engine::Size size() const;
    // The display's frames a second, if showing a frame claims to wait for it; else 0.
    int vsyncRate() const;
    // Shows the main loop's frame for this moment, as large as fits.
    void draw();

private:
    Window() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool hasVsync = false;
    engine::DrawList frame;
};

}  // namespace host
