#pragma once

#include <optional>

#include "Engine/Core/Geometry.h"

// The rasteriser threads that play.sh sets before the game starts, and the window benchmark with it (see
// Host/RasteriserThreads.h). A frame costs about the same CPU whichever the number, but each thread draws its
// share of the pixels in parallel: a large frame needs more of them to keep up, and threads beyond the cores
// that the process may use only get in each other's way.
namespace host::rasteriserThreads {

// The number for frames of that many pixels, drawn on that many cores.
int suitedTo(double framePixels, int cores);
// The cores that this process may run on.
int usableCores();
// The number for the game's window that stands for a screen of that size, on a desktop of that size (none
// where there is no X display), drawn on that many cores. The window can grow to fill the desktop in the
// game's shape, and its context, made once, must keep up with that too.
int suitedToWindow(engine::Size screen, std::optional<engine::Size> desktop, int cores);
// The same on the X display at hand, with the cores at hand.
int suitedToWindow(engine::Size screen);

}  // namespace host::rasteriserThreads
