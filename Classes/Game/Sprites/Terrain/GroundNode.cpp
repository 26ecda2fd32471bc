#include "Classes/Game/Sprites/Terrain/GroundNode.h"

#include <algorithm>

using namespace engine;

bool GroundNode::init(float width, float height, bool shadow, const std::string& frameName) {
    setSprites(width, height, shadow, frameName);
    return true;
}

void GroundNode::setSprites(float width, float height, bool shadow, const std::string& frameName) {
    // Strips overlap, and so do pieces of ground, so that no seam shows between them.
    constexpr float StripWidth = 319.5f;
    constexpr float StripOverlap = 1;
    constexpr float PieceOverlap = 2;

    setSize({width + PieceOverlap, height});
    float x = 0;
    for (; x + StripWidth <= size().width; x += StripWidth - StripOverlap) {
        setGroundSprite(x, {{}, {StripWidth, height}}, frameName);
        if (shadow) setShadowSprite(x, std::min(x + StripWidth - StripOverlap, width));
    }
    if (x < size().width) {
        setGroundSprite(x, {{}, {size().width - x, height}}, frameName);
        if (shadow) setShadowSprite(x, width);
    }
    addEdges(LeftEdge, RightEdge);
}

Sprite* GroundNode::setGroundSprite(float x, Rect piece, const std::string& frameName) {
    return addTile(frameName, {{x, 0}, piece.size}, Strip);
}

// The shadow is translucent, so no two of its strips may overlap: neither within a piece of ground, nor with
// the next piece's, which begins at this one's width.
void GroundNode::setShadowSprite(float from, float to) {
    constexpr float Depth = 4.5f;
    if (to > from) addTile("main_ground_shadow.png", {{from, -Depth}, {to - from, Depth}}, Shadow);
}
