/*
 * Stacks flames upwards from the node's foot.
 */
#include "Classes/Game/Sprites/Enemies/FireNode.h"

#include "Engine/Scene/Sprite.h"

using namespace engine;

bool FireNode::init(int length) {
    setAnchor(Anchor::Bottom);
    setSprites(length);
    return true;
}

void FireNode::setSprites(int length) {
    const auto [width, height] = FireData::FlameSize;
    // Feet are one flame height apart: the third flame, i = 2, stands at 2 * height, centred on
    // half the width.
    for (int i = 0; i < length; ++i) setSprite({width / 2, height * i});
    setSize({width, height * length});
}

void FireNode::setSprite(Point foot) { addPlaced(Sprite::create("main_enemy_5.png"), foot, Anchor::Bottom); }
