#include "Classes/Game/Sprites/Enemies/TriangleNode.h"

#include "Engine/Scene/Sprite.h"

using namespace engine;

bool TriangleNode::init(const TriangleData& row, bool bossSkin) {
    const auto [width, height] = TriangleData::TriangleSize;
    for (int i = 0; i < row.count; ++i) {
        Sprite* triangle = Sprite::create(bossSkin ? "main_enemy_1_boss.png" : "main_enemy_1.png");
        addPlaced(triangle, {width * i, 0}, Anchor::BottomLeft)->setFlippedY(!row.isUpward);
    }
    setSize({width * row.count, height});
    return true;
}
