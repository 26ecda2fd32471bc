#include "Classes/Game/Sprites/Enemies/FireNode.h"

#include "Engine/Scene/Sprite.h"

using namespace engine;

bool FireNode::init(int length) {
    const auto [width, height] = FireData::FlameSize;
    for (int i = 0; i < length; ++i)
        addPlaced(Sprite::create("main_enemy_5.png"), {width / 2, height * i}, Anchor::Bottom);
    setAnchor(Anchor::Bottom);
    setSize({width, height * length});
    return true;
}
