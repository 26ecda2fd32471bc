/*
 * Scrolls a strip of scenery by moving the whole layer left, while subclasses replace pieces at
 * its ends in renew. sprites runs from the oldest piece to the newest.
 */
#include "Classes/Game/Layers/Background/SceneryLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Model/StageMetrics.h"

using namespace engine;

void SceneryLayer::update(float dt, float weight) {
    setX(position().x - speed * dt * weight);
    renew();
}

void SceneryLayer::updateSlowly(float dt, float weight) {
    // For a parent that is itself carried left at WalkSpeed: both moves together come to speed.
    // Nothing is renewed meanwhile.
    setX(position().x + (StageMetrics::WalkSpeed - speed) * dt * weight);
}

Sprite* SceneryLayer::addPiece(const char* frameName, Rect box) {
    Sprite* piece = addPlaced(Sprite::create(frameName), box.origin, Anchor::BottomLeft);
    // Only the box's height counts; the width follows from the picture's proportions.
    if (piece->size().height > 0) piece->setScale(box.size.height / piece->size().height);
    return sprites.emplace_back(piece);
}

void SceneryLayer::dropOldestIfGone() {
    if (sprites.empty() || onSet(sprites.front()->bounds().maxX()) >= 0) return;
    sprites.front()->removeFromParent();
    sprites.pop_front();
}

float SceneryLayer::randomScale() { return 0.1f * CommonFunction::getRandomInt(3, 10); }
