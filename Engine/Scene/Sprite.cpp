#include "Engine/Scene/Sprite.h"

#include <algorithm>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Render/Texture.h"

namespace engine {

Sprite* Sprite::create(const std::string& frameName) {
    Sprite* sprite = make<Sprite>();
    sprite->showFrame(frameName);
    return sprite;
}

Sprite* Sprite::createFromFile(const std::string& fileName) {
    Sprite* sprite = make<Sprite>();
    if (const auto texture = Texture::load(fileName)) {
        sprite->setFrame({texture, {{}, {float(texture->width), float(texture->height)}}});
    }
    return sprite;
}

bool Sprite::initWithFrameName(const std::string& frameName) {
    showFrame(frameName);
    return picture.texture != nullptr;
}

void Sprite::setFrame(SpriteFrame frame) {
    picture = std::move(frame);
    setSize(picture.size());
}

void Sprite::showFrame(const std::string& frameName) { setFrame(SpriteSheet::frame(frameName)); }

void Sprite::crop(Size part) {
    Size& pixels = picture.pixels.size;
    pixels.width = std::min(pixels.width, std::max(part.width, 0.f) * device.contentScale);
    pixels.height = std::min(pixels.height, std::max(part.height, 0.f) * device.contentScale);
    setSize(part);
}

void Sprite::draw(DrawList& list, const Brush& brush) const {
    if (!picture.texture) return;
    Rect pixels = picture.pixels;
    if (flippedX) pixels = {{pixels.maxX(), pixels.minY()}, {-pixels.size.width, pixels.size.height}};
    if (flippedY) pixels = {{pixels.minX(), pixels.maxY()}, {pixels.size.width, -pixels.size.height}};
    list.addPicture(brush, {{}, size()}, *picture.texture, pixels);
}

}  // namespace engine
