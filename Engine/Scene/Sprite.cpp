/*
 * Draws a frame of a texture into the sprite's box, as a plain fill where the frame is one colour
 * and as textured quads otherwise. A new picture comes in through setFrame, which also resets the
 * size, while crop narrows the stored pixel rectangle, so only setting the frame again brings the
 * rest back. Pixel rows count downwards and the box upwards, which drawPart reconciles.
 */
#include "Engine/Scene/Sprite.h"

#include <algorithm>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

// A picture all of one colour is drawn as that colour, which costs far less than sampling it.
Brush tinted(Brush brush, Color color) {
    brush.tint = multiply(brush.tint, color);
    return brush;
}

}  // namespace

Sprite* Sprite::create(const std::string& frameName) {
    Sprite* sprite = make<Sprite>();
    sprite->showFrame(frameName);
    return sprite;
}

Sprite* Sprite::createFromFile(const std::string& fileName) {
    Sprite* sprite = make<Sprite>();
    if (const auto texture = Texture::load(fileName)) {
        sprite->setFrame(SpriteFrame::of(texture, {{}, {float(texture->width), float(texture->height)}}));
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
    // The rectangle's origin stays, so the top left is what remains. At a content scale of 2, a
    // frame 100 pixels wide cropped to 30 units keeps 60 pixels; cropped to 80 units it keeps all
    // 100.
    pixels.width = std::min(pixels.width, std::max(part.width, 0.f) * device.contentScale);
    pixels.height = std::min(pixels.height, std::max(part.height, 0.f) * device.contentScale);
    setSize(part);
}

void Sprite::draw(DrawList& list, const Brush& brush) const {
    if (!picture.texture) return;
    if (const auto color = picture.look.color) return list.addFill(tinted(brush, *color), {{}, size()});
    // Where the picture is clear, a quad would only be blended with nothing. A hole is cut best by one.
    if (list.isCuttingHoles()) return drawPart(list, brush, overlap(picture.pixels, picture.look.shown));
    for (const Rect& band : picture.look.shownBands()) drawPart(list, brush, overlap(picture.pixels, band));
}

// Those pixels of the picture, where they lie in the sprite's box.
void Sprite::drawPart(DrawList& list, const Brush& brush, Rect pixels) const {
    // An emptied frame stops here too, before its zero width or height would be divided by.
    if (pixels.size.width <= 0 || pixels.size.height <= 0) return;
    const Size box = size();
    const Rect& whole = picture.pixels;
    const float across = box.width / whole.size.width;
    const float down = box.height / whole.size.height;
    float left = (pixels.minX() - whole.minX()) * across;
    // Measured up from the frame's lower edge. With a frame 100 pixels high in a box of 50, rows
    // 20 to 60 get a bottom of (100 - 60) * 0.5 = 20 and a height of 20.
    float bottom = (whole.maxY() - pixels.maxY()) * down;
    const Size shown{pixels.size.width * across, pixels.size.height * down};
    Rect texels = pixels;
    if (flippedX) {
        // The part moves to the mirrored place in the box, and a negative width makes its texels
        // run from right to left. In a box 50 wide, a part 20 wide at 0 lands at 30.
        left = box.width - left - shown.width;
        texels = {{texels.maxX(), texels.minY()}, {-texels.size.width, texels.size.height}};
    }
    if (flippedY) {
        bottom = box.height - bottom - shown.height;
        texels = {{texels.minX(), texels.maxY()}, {texels.size.width, -texels.size.height}};
    }
    list.addPicture(brush, {{left, bottom}, shown}, *picture.texture, texels, picture.look.isOpaque);
}

}  // namespace engine
