#include "Host/SuitedThreads.h"

#include <X11/Xlib.h>
#include <sched.h>

#include <algorithm>
#include <cmath>

#include "Host/Letterbox.h"

namespace host::rasteriserThreads {
namespace {

// Measured in windows of 1024x768 to 2560x1080 on two and four cores of 2 GHz: the busiest screens keep 90
// frames a second where each thread has no more than this share of a frame, which makes two for 1136x640
// and four for 1920x1080. One thread alone falls behind when other programs load the machine.
constexpr double PixelsPerThread = 600000;
constexpr int LeastThreads = 2;

// The X screen at hand, which holds every monitor; a window can grow to fill the game's shape in it. SDL's
// own look would take tens of milliseconds more at launch, and the game's window opens on X where it can.
std::optional<engine::Size> desktop() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const int screen = DefaultScreen(display);
    const engine::Size size{float(DisplayWidth(display, screen)), float(DisplayHeight(display, screen))};
    XCloseDisplay(display);
    return size;
}

}  // namespace

int suitedTo(double framePixels, int cores) {
    const int forPixels = std::max(LeastThreads, int(std::ceil(framePixels / PixelsPerThread)));
    return std::clamp(forPixels, 1, std::max(cores, 1));
}

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return CPU_COUNT(&cores);
}

int suitedToWindow(engine::Size screen, std::optional<engine::Size> desktop, int cores) {
    const engine::Size shown = acceptedScreen(screen);
    const engine::Size largest = desktop ? letterbox(shown, *desktop).size : shown;
    return suitedTo(double(largest.width) * largest.height, cores);
}

int suitedToWindow(engine::Size screen) { return suitedToWindow(screen, desktop(), usableCores()); }

}  // namespace host::rasteriserThreads
