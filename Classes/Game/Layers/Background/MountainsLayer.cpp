/*
 * Lays evenly spaced mountains once and then reuses them: renew takes the leftmost, when it has
 * left the view, to the right end. Their number stays fixed, and sprites stays in order from left
 * to right.
 */
#include "Classes/Game/Layers/Background/MountainsLayer.h"

#include "Classes/Game/Sprites/Widgets.h"

using namespace engine;

namespace {

constexpr float Spacing = 320;

}  // namespace

bool MountainsLayer::init(Color color, float footY, bool flipped, Rect shown) {
    constexpr float FirstPeakX = 225;
    mountainColor = color;
    baseY = footY;
    isFlipped = flipped;
    view = shown;
    const float firstX = view.minX() + FirstPeakX;
    // Hanging peaks are shifted by half a spacing, so they fall between the standing ones.
    nextX = isFlipped ? firstX + Spacing / 2 : firstX;
    // For a view 480 wide from x 0, standing peaks are at 225, 545 and 865.
    for (; nextX < firstX + 2 * view.size.width; nextX += Spacing) setSprite(nextX);
    return true;
}

void MountainsLayer::renew() {
    constexpr double HalfWidth = 190.5;
    Sprite* first = sprites.front();
    if (onSet(first->position().x) + HalfWidth >= view.minX()) return;

    first->leapTo({nextX, first->position().y});
    nextX += Spacing;
    sprites.pop_front();
    sprites.push_back(first);
}

void MountainsLayer::setSprite(float x) {
    Sprite* mountain = Widgets::tintedSprite("main_bg_mountain.png", mountainColor);
    mountain->setFlippedY(isFlipped);
    // The anchor is the picture's bottom, so it goes one height below the view's top.
    const float y = isFlipped ? view.maxY() - mountain->size().height : baseY;
    sprites.push_back(addPlaced(mountain, {x, y}, Anchor::Bottom));
}
