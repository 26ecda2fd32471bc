/*
 * Lays a row of stars from left to right. Filling and renewal both go through setSprite, which
 * moves nextX on by at least 30 units, so the loop in init ends.
 */
#include "Classes/Game/Layers/Background/StarsLayer.h"

#include "Classes/App/CommonFunction.h"

using namespace engine;

bool StarsLayer::init(float lowestY) {
    baseY = lowestY;
    while (nextX < windowSize().width) setSprite(getRandomRect(nextX));
    return true;
}

void StarsLayer::renew() {
    constexpr float ReachInWindows = 1.05f;
    dropOldestIfGone();
    if (onSet(nextX) < ReachInWindows * windowSize().width) setSprite(getRandomRect(nextX));
}

Rect StarsLayer::getRandomRect(float x) const {
    constexpr float FullSide = 20;
    // With a scale of 0.3 to 0.9, a star is 6 to 18 units wide.
    const float side = FullSide * randomScale();
    // The side is taken off the top so that a whole star fits under the window's upper edge.
    const float y = CommonFunction::getRandomInt(int(baseY), int(windowSize().height - side));
    return {{x, y}, {side, side}};
}

void StarsLayer::setSprite(Rect box) {
    const float brightness = 0.1f * CommonFunction::getRandomInt(6, 10);
    const float gap = CommonFunction::getRandomInt(30, 50);
    addPiece("main_bg_star.png", box)->setOpacity(static_cast<std::uint8_t>(brightness * 255));
    nextX = box.maxX() + gap;
}
