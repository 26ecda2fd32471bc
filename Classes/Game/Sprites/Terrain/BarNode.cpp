/*
 * Covers a strip of fixed height with bar tiles in the chosen skin, then adds the edges.
 */
#include "Classes/Game/Sprites/Terrain/BarNode.h"

using namespace engine;

bool BarNode::init(float width, bool bossSkin) {
    setSprites(width, bossSkin);
    return true;
}

void BarNode::setSprites(float width, bool bossSkin) {
    constexpr Size Strip{320, 20};
    constexpr float Overlap = 1;  // with whatever stands next to it

    // One unit wider than asked: a width of 100 gives 101, which covers the seam.
    setSize({width + Overlap, Strip.height});
    forEachTile(Strip, [&](Rect box) { setSprite(box, bossSkin); });
    addEdges();
}

void BarNode::setSprite(Rect box, bool bossSkin) {
    addTile(bossSkin ? "main_bar_boss.png" : "main_bar.png", box);
}
