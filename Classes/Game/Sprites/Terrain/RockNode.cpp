/*
 * Shakes a piece of ground around its resting place and stretches it to new heights. The strips
 * are collected while GroundNode builds them, through the overridden setGroundSprite, so that
 * resize can scale them later.
 */
#include "Classes/Game/Sprites/Terrain/RockNode.h"

#include "Engine/Actions/Actions.h"

using namespace engine;

bool RockNode::init(float width, float height) {
    baseHeight = height;
    return GroundNode::init(width, height, true, RockFrame);
}

void RockNode::startShake() {
    constexpr Point Jolt{0, 2};
    constexpr float Beat = 0.01f;
    const Point base = basePosition.emplace(position());
    run(forever(sequence(moveTo(Beat, base + Jolt), moveTo(Beat, base), moveTo(Beat, base - Jolt),
                         moveTo(Beat, base))));
}

void RockNode::endShake() {
    stopActions();
    // The stop may come in the middle of a jolt, up to 2 units off, so the node is put back.
    // Without an earlier shake there is nothing to restore.
    if (basePosition) setPosition(*basePosition);
}

void RockNode::resize(float height) {
    if (baseHeight <= 0) return;
    // Measured against the height at init and not the current one, so calls do not compound:
    // ground built 100 high gets a scale of 1.5 for 150, and then 0.5 for 50.
    const float stretch = height / baseHeight;
    for (Sprite* strip : groundSprites) strip->setScaleY(stretch);
    for (Tag tag : {LeftEdge, RightEdge}) {
        if (Node* edge = child(tag)) edge->setScaleY(stretch);
    }
    setSize({size().width, height});
}

Sprite* RockNode::setGroundSprite(float x, Rect piece, const std::string& frameName) {
    Sprite* strip = GroundNode::setGroundSprite(x, piece, frameName);
    if (strip) groundSprites.push_back(strip);
    return strip;
}
