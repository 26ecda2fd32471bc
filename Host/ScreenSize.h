#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Geometry.h"

namespace host {

// The screen that `--size WxH` names, in pixels: two whole numbers above 0 of at most nine digits, written
// as the game's own option reads them, with nothing before, between or after but the x. Null for anything
// else. The game itself holds a size to its limits as it starts (Host/quillmoor/Screen.java).
std::optional<engine::Size> readScreenSize(std::string_view text);

}  // namespace host
