/*
 * Cuts a round hole in an opaque black box by using a scaled disc as the stencil.
 */
#include "Classes/Game/Layers/Play/MyClippingNode.h"

#include "Engine/Scene/ColorLayer.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

bool MyClippingNode::init(Rect box, Point spot, float rimOffset) {
    offset = rimOffset;
    addChild(ColorLayer::create(Black, 255, box));
    setStencil(Sprite::create("main_spot.png"));
    stencil()->setPosition(spot);
    // Needs the stencil set above. With no offset, a radius of 72 gives a scale of 1.
    updateSpotRadius(windowSize().height / 2);
    return true;
}

void MyClippingNode::updateSpotRadius(float radius) {
    constexpr float DiscWidth = 144;
    const float spotScale = (radius - offset) * 2 / DiscWidth;
    stencil()->setScale(spotScale);
}
