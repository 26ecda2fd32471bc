/*
 * Keeps a bank of clouds of random size and height reaching from the left edge to StreamingReach.
 * init fills the stretch, and renew, run after each move by update, drops at most one cloud on the
 * left and adds at most one on the right.
 */
#include "Classes/Game/Layers/Background/CloudsLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Model/StageMetrics.h"

using namespace engine;

bool CloudsLayer::init(float lowestY) {
    baseY = lowestY;
    while (nextX < StageMetrics::StreamingReach) setSprite(getRandomRect(nextX));
    return true;
}

void CloudsLayer::renew() {
    dropOldestIfGone();
    if (onSet(nextX) < StageMetrics::StreamingReach) setSprite(getRandomRect(nextX));
}

Rect CloudsLayer::getRandomRect(float x) const {
    constexpr Size FullSize{216, 143};
    const float scale = randomScale();
    const Size cloud{FullSize.width * scale, FullSize.height * scale};
    const float room = StageMetrics::TopY - cloud.height - baseY;
    const auto randomY = [this](float range) { return baseY + CommonFunction::getRandomInt(0, int(range)); };
    if (sprites.empty()) return {{x, randomY(room)}, cloud};

    // One that does not fit below its neighbour goes above it, even if that is out of sight.
    const Rect neighbour = sprites.back()->bounds();
    float y = randomY(room - neighbour.size.height);
    // The shift clears the neighbour entirely. If that spans 200 to 250, a cloud 60 high at 180
    // would reach 240, so it moves up by 50 + 60 to 290.
    if (y + cloud.height > neighbour.minY()) y += neighbour.size.height + cloud.height;
    return {{x, y}, cloud};
}

void CloudsLayer::setSprite(Rect box) {
    constexpr float UncoveredShare = 0.8f;
    addPiece("main_cloud.png", box);
    // Clouds overlap sideways by a fifth: one 200 wide at x 100 puts the next at 260.
    nextX = box.minX() + UncoveredShare * box.size.width;
}
