#pragma once

#include <memory>

#include "Engine/Core/Device.h"

namespace engine {

class Texture;

// A picture inside a texture. One without a texture draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect pixels;  // measured from the texture's top left corner

    Size size() const {
        return {pixels.size.width / device.contentScale, pixels.size.height / device.contentScale};
    }
};

}  // namespace engine
