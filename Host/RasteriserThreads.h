#pragma once

#include <string_view>

namespace host {

// Where no GPU driver draws, Mesa's software rasteriser shares each frame among threads that it starts with
// the context, by default one for each core of the machine, and reads LP_NUM_THREADS for another number. The
// number is read once, when the window opens, and changing the environment while another thread may read it
// is undefined, so the game's process never sets it: play.sh does, before Java starts, with what the launcher
// chooses (Host/SuitedThreads.h).
namespace rasteriserThreads {

// Once the window's context is made: its renderer, as GL_RENDERER names it, and LP_NUM_THREADS, or null.
// Only software drawing reads the setting.
void keepFor(std::string_view renderer, const char* setting);
// The rasteriser's threads in force, or -1 where a GPU draws or the number is Mesa's own choice.
int inForce();

}  // namespace rasteriserThreads
}  // namespace host
