/*
 * Lays a row one cell high from strips of up to 8 cells; a length of 10 gives strips of 8 and 2.
 */
#include "Classes/Game/Sprites/Terrain/SliderNode.h"

#include "Classes/Game/Model/PlatformRecords.h"

using namespace engine;

bool SliderNode::init(int length) {
    setSprites(length);
    return true;
}

void SliderNode::setSprites(int length) {
    constexpr Size Strip{8 * CellSize, CellSize};
    setSize({float(length) * CellSize, Strip.height});
    forEachTile(Strip, [this](Rect box) { setSprite(box); });
}
