#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/Core/Geometry.h"

namespace host {

// The screen that `--size WxH` names, in pixels: two whole numbers above 0 of at most nine digits, written
// as the game's own option reads them, with nothing before, between or after but the x. Null for anything
// else. The game itself holds a size to its limits as it starts (Host/quillmoor/Screen.java).
std::optional<engine::Size> readScreenSize(std::string_view text);

// The screen that the host's programs are told of, from their arguments after the program's name: the
// default unless `--size WxH` or `--size=WxH` names another, the last one winning, as the game reads its own
// options. Each other argument goes to `takeOther`, which tells whether the program takes it; none does where
// there is no such function. Null where a size is missing or malformed, or an argument is not taken, so that
// a mistyped option is never read as the default.
std::optional<engine::Size> readScreenOptions(std::span<char* const> arguments,
                                              const std::function<bool(std::string_view)>& takeOther = {});

}  // namespace host
