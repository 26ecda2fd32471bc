/*
 * Makes the sprites that terrain is put together from: each is cut to the size of its box and
 * placed by its bottom left corner, with a tag if one is given.
 */
#include "Classes/Game/Sprites/Terrain/TiledNode.h"

#include "Classes/Game/Sprites/Terrain/ClippedSprite.h"

using namespace engine;

Sprite* TiledNode::addTile(const std::string& frameName, Rect box, int tag) {
    Sprite* tile = ClippedSprite::createWithSpriteFrameName(frameName, box.size);
    return tag == NoTag ? addPlaced(tile, box.origin, Anchor::BottomLeft)
                        : addTagged(tile, tag, box.origin, Anchor::BottomLeft);
}

void TiledNode::addEdges(int leftTag, int rightTag) {
    // The edges take their height and the right one its place from the node's size, so set that
    // before calling this.
    const Size edge{4, size().height};
    addTile("main_ground_highlight.png", {{0, 0}, edge}, leftTag);
    addTile("main_ground_lowlight.png", {{size().width - edge.width, 0}, edge}, rightTag);
}
