/*
 * Draws a rope from the node's origin to the point given by width and height, and puts a gear at
 * both ends. The rope is cut into pieces that are laid along the slope and turned to match it.
 */
#include "Classes/Game/Sprites/Terrain/RailNode.h"

#include <numbers>

#include "Engine/Actions/Actions.h"

using namespace engine;

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

bool RailNode::init(float width, float height, bool rotating) {
    setSprites(width, height, rotating);
    return true;
}

void RailNode::setSprites(float width, float height, bool rotating) {
    setSize({width, height});
    // atan2 keeps the signs of both sides: a width of -30 and a height of 40 give a length of 50
    // and an angle of about 127 degrees.
    setRopeSprite(std::hypot(width, height), std::atan2(height, width) / RadiansPerDegree);
    setGearSprite({0, 0}, rotating);
    setGearSprite({width, height}, rotating);
}

void RailNode::setRopeSprite(float length, float angle) {
    constexpr Size Piece{320, 1.5f};
    const Point direction{std::cos(angle * RadiansPerDegree), std::sin(angle * RadiansPerDegree)};
    forEachPiece(length, Piece.width, [&](float start, float pieceLength) {
        const Rect box{direction * start, {pieceLength, Piece.height}};
        // The angle counts counterclockwise and setRotation clockwise, hence the minus. A missing
        // frame gives no piece to turn.
        if (Sprite* piece = addTile("main_rope.png", box, Rope)) piece->setRotation(-angle);
    });
}

void RailNode::setGearSprite(Point centre, bool rotating) {
    Sprite* gear = addTagged(Sprite::create("main_gear.png"), Gear, centre);
    if (rotating) gear->run(forever(rotateBy(2, 360)));
}
