#pragma once

#include <memory>

#include "Engine/Core/Device.h"
#include "Engine/Render/Texture.h"

namespace engine {

// A picture inside a texture. One without a texture draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect pixels;  // measured from the texture's top left corner
    PictureLook look = PictureLook::anything(pixels);

    // Learns how the picture looks, while the texture still can tell.
    static SpriteFrame of(std::shared_ptr<Texture> texture, Rect pixels) {
        const PictureLook look = texture->lookOf(pixels);
        return {std::move(texture), pixels, look};
    }

    Size size() const {
        return {pixels.size.width / device.contentScale, pixels.size.height / device.contentScale};
    }
};

}  // namespace engine
