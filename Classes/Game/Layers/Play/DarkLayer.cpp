/*
 * Moves the edge of a round hole at a steady speed, one step for each updateScale call.
 */
#include "Classes/Game/Layers/Play/DarkLayer.h"

#include "Classes/Game/Layers/Play/MyClippingNode.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

bool DarkLayer::init(Rect box, Point spot) {
    constexpr std::uint8_t VeilOpacity = 35;
    addTagged(ColorLayer::create(Black, VeilOpacity, box), Veil);
    addTagged(MyClippingNode::create(box, spot, 0, 1), Ring);
    // Resizes the ring through its tag, so the ring must have been added first.
    setRadius(0.75f * windowSize().height);
    return true;
}

void DarkLayer::scaleTo(float seconds, float target) {
    if (seconds < 0 || target < 0) return;
    isScaling = true;
    targetRadius = target;
    // From 350 to 50 in 1.5 seconds gives -200 units a second.
    speed = seconds > 0 ? (target - radius) / seconds : 0;
}

bool DarkLayer::updateScale(float dt) {
    if (!isScaling) return false;
    const float moved = radius + speed * dt;
    // A speed of 0 fails both tests, so such a move ends at once. A step past the target is cut
    // back to it.
    isScaling = (speed < 0 && moved > targetRadius) || (speed > 0 && moved < targetRadius);
    setRadius(isScaling ? moved : targetRadius);
    return !isScaling;
}

void DarkLayer::setRadius(float value) {
    radius = value;
    child<MyClippingNode>(Ring)->updateSpotRadius(radius);
}
