#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Core/Geometry.h"

namespace host {

// The largest box of the picture's shape that fits in the middle of the frame.
inline engine::Rect letterbox(engine::Size picture, engine::Size frame) {
    const float scale = std::min(frame.width / picture.width, frame.height / picture.height);
    const engine::Size fitted{picture.width * scale, picture.height * scale};
    return {frame.centre() - fitted.centre(), fitted};
}

// The screen that the game is shown on: the one asked for, when its shape is from 4:3 to 2.4:1, or else the
// largest one of the nearest of those shapes that fits in its middle, in whole pixels.
inline engine::Size acceptedScreen(engine::Size asked) {
    if (asked.width * 5 > asked.height * 12) return {std::floor(asked.height * 12 / 5), asked.height};
    if (asked.width * 3 < asked.height * 4) return {asked.width, std::floor(asked.width * 3 / 4)};
    return asked;
}

}  // namespace host
