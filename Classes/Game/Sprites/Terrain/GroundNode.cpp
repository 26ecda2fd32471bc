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

void GroundNode::setShadowSprite(float x, Rect piece) {
    constexpr float Depth = 4.5f;
    addTile("main_ground_shadow.png", {{x, -Depth}, {piece.size.width, Depth}}, Shadow);
}
