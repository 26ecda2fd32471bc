#pragma once

#include <string_view>

#include "Engine/Core/Geometry.h"

namespace host {

// Where no GPU driver draws, Mesa's software rasteriser shares each frame among threads that it starts with
// the context, by default one for each core of the machine, and reads LP_NUM_THREADS for another number. A
// frame costs about the same CPU whichever the number, but each thread draws its share of the pixels in
// parallel: a large frame needs more of them to keep up, and threads beyond the cores that the process may
// use only get in each other's way. The number is read once, when the window opens, and changing the
// environment while another thread may read it is undefined, so the choice is made before the game's
// process starts any thread: play.sh asks `rasteriser_threads` before it starts Java.
namespace rasteriserThreads {

// The number for frames of that many pixels, drawn on that many cores.
int suitedTo(double framePixels, int cores);
// The cores that this process may run on.
int usableCores();
// The number for the game's window, on a screen of that size, on the display at hand with the cores at hand.
// The window can grow to fill the display, and its context, made once, must keep up with that too.
int suitedToWindow(engine::Size screen);

// Once the window's context is made: its renderer, as GL_RENDERER names it, and LP_NUM_THREADS, or null.
// Only software drawing reads the setting.
void keepFor(std::string_view renderer, const char* setting);
// The rasteriser's threads in force, or -1 where a GPU draws or the number is Mesa's own choice.
int inForce();

}  // namespace rasteriserThreads
}  // namespace host
