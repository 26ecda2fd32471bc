/*
 * Lays equal triangles side by side from the left and sizes the node to hold them.
 */
#include "Classes/Game/Sprites/Enemies/TriangleNode.h"

#include "Engine/Scene/Sprite.h"

using namespace engine;

bool TriangleNode::init(const TriangleData& row, bool bossSkin) {
    setSprites(row, bossSkin);
    return true;
}

void TriangleNode::setSprites(const TriangleData& row, bool bossSkin) {
    const auto [width, height] = TriangleData::TriangleSize;
    // With a count of 3 the left edges are at 0, width and 2 * width, and the row is 3 * width
    // wide.
    for (int i = 0; i < row.count; ++i) setSprite(width * i, row.isUpward, bossSkin);
    setSize({width * row.count, height});
}

void TriangleNode::setSprite(float x, bool isUpward, bool bossSkin) {
    Sprite* triangle = Sprite::create(bossSkin ? "main_enemy_1_boss.png" : "main_enemy_1.png");
    addPlaced(triangle, {x, 0}, Anchor::BottomLeft)->setFlippedY(!isUpward);
}
