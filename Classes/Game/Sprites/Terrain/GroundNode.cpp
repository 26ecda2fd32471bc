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
    for (; x + StripWidth <= size().width; x += StripWidth - StripOverlap)
        setSprite(x, {{}, {StripWidth, height}}, shadow, frameName);
    if (x < size().width) setSprite(x, {{}, {size().width - x, height}}, shadow, frameName);
    addEdges(LeftEdge, RightEdge);
}

void GroundNode::setSprite(float x, Rect piece, bool shadow, const std::string& frameName) {
    setGroundSprite(x, piece, frameName);
    if (shadow) setShadowSprite(x, piece);
}

Sprite* GroundNode::setGroundSprite(float x, Rect piece, const std::string& frameName) {
    return addTile(frameName, {{x, 0}, piece.size}, Strip);
}

// The shadow is translucent, so its strips must not overlap: each begins where the one before ended.
void GroundNode::setShadowSprite(float x, Rect piece) {
    constexpr float Depth = 4.5f;
    const float from = std::max(x, shadowEnd);
    shadowEnd = x + piece.size.width;
    addTile("main_ground_shadow.png", {{from, -Depth}, {shadowEnd - from, Depth}}, Shadow);
}
