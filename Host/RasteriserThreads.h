#pragma once

#include <string_view>

namespace host {

// Where no GPU driver draws, Mesa's software rasteriser starts a thread for each core by default, and each
// of them makes the same frame cost more CPU. Unless the player has set LP_NUM_THREADS, the host sets it to
// the number that keeps every screen at full speed for the least CPU. Only the software rasteriser reads
// the setting; once the context shows that a GPU draws, the host takes it back.
namespace rasteriserThreads {

// The number that the host asks for.
constexpr int Chosen = 2;

// Before the window's GL context is made: sets the number, unless the player has.
void choose();
// After: the context's renderer, as GL_RENDERER names it.
void keepFor(std::string_view renderer);
// The rasteriser's threads in force, or -1 where a GPU draws or the number is Mesa's own choice.
int inForce();

}  // namespace rasteriserThreads
}  // namespace host
