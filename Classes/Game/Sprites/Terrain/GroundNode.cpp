#include "Classes/Game/Sprites/Terrain/GroundNode.h"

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
        if (shadow) setShadowSprite(x, x + StripWidth - StripOverlap);
    }
    if (x < size().width) {
        setGroundSprite(x, {{}, {size().width - x, height}}, frameName);
        if (shadow) setShadowSprite(x, size().width);
    }
    addEdges(LeftEdge, RightEdge);
}

Sprite* GroundNode::setGroundSprite(float x, Rect piece, const std::string& frameName) {
    return addTile(frameName, {{x, 0}, piece.size}, Strip);
}

// The shadow is translucent, so its strips must not overlap: each ends where the next begins.
void GroundNode::setShadowSprite(float from, float to) {
    constexpr float Depth = 4.5f;
    addTile("main_ground_shadow.png", {{from, -Depth}, {to - from, Depth}}, Shadow);
}
