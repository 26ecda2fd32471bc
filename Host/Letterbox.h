#pragma once

#include <algorithm>

#include "Engine/Core/Geometry.h"

namespace host {

// The largest box of the picture's shape that fits in the middle of the frame.
inline engine::Rect letterbox(engine::Size picture, engine::Size frame) {
    const float scale = std::min(frame.width / picture.width, frame.height / picture.height);
    const engine::Size fitted{picture.width * scale, picture.height * scale};
    return {frame.centre() - fitted.centre(), fitted};
}

}  // namespace host
