#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Image.h"

namespace engine {

// A picture file to draw from. It moves to the graphics card when it is first drawn.
class Texture {
public:
    // Shared with whoever else holds that file. Null, with an error in the log, when it is missing or broken.
    static std::shared_ptr<Texture> load(const std::string& fileName);

    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    ~Texture();

    void bind();
    bool isOnCard() const { return name != 0; }
    // Known only until the texture is first drawn; after that every part looks as if it might show anything.
    PictureLook lookOf(Rect pixels) const;

    // In pixels.
    const int width;
    const int height;

private:
    void upload();

    Image waiting;
    unsigned name = 0;
};

}  // namespace engine
