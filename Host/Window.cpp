#include "Host/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Renderer.h"
#include "Host/Letterbox.h"
#include "Host/RasteriserThreads.h"

using namespace engine;

namespace host {
namespace {

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

// The window's class, under which the desktop lists it, comes from the environment that play.sh gives: the
// game cannot set a variable there while Java's threads may read it.
void setHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One touch is one finger, not a finger and a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A windowed game has no business switching off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool isSet(const char* variable) {
    const char* setting = SDL_getenv(variable);
    return setting && *setting;
}

// Left to itself SDL falls back to drivers that show nothing, and those that it tries on the way complain.
bool connectToDisplay() {
    if (!isSet("SDL_VIDEODRIVER")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The renderer keeps a stencil of its own for the frames that cut holes: a software rasteriser draws a
// window that has depth or stencil bits several times more slowly, whether or not they are used.
void askFor(SurfaceFormat format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// A tablet can have more pixels than the desktop has room for.
Size fitToDesktop(Size screen) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return screen;
    const Size largest = letterbox(screen, {float(room.w), float(room.h)}).size;
    return largest.width < screen.width ? largest : screen;
}

}  // namespace

std::unique_ptr<Window> Window::open(const char* title, Size screen, SurfaceFormat format) {
    std::unique_ptr<Window> opened(new Window);
    setHints();
    if (!connectToDisplay()) {
        LOG_ERROR("there is no display to open a window on (%s)", SDL_GetError());
        return nullptr;
    }

    askFor(format);
    const Size size = fitToDesktop(screen);
    opened->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      whole(size.width), whole(size.height),
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window) opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) {
        LOG_ERROR("cannot open a window with OpenGL ES 2 (%s)", SDL_GetError());
        return nullptr;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rasteriserThreads::keepFor(renderer ? renderer : "", SDL_getenv("LP_NUM_THREADS"));
    opened->hasVsync = SDL_GL_SetSwapInterval(1) == 0;
    SDL_StopTextInput();  // or a touch screen may bring up its keyboard
    return opened;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

Size Window::size() const {
    int width, height;
    SDL_GetWindowSize(window, &width, &height);
    return {float(width), float(height)};
}

int Window::vsyncRate() const {
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
    return hasVsync && isKnown ? mode.refresh_rate : 0;
}

void Window::draw() {
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const Rect box = letterbox(windowSize(), {float(width), float(height)});
    const int left = whole(box.minX());
    const int bottom = whole(box.minY());

    mainLoop().render(frame);
    mainLoop().renderer().draw(frame, {left, bottom, width - 2 * left, height - 2 * bottom});
    SDL_GL_SwapWindow(window);
}

}  // namespace host
