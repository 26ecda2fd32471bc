#include "Classes/Game/Sprites/Terrain/RailNode.h"

#include <numbers>

#include "Engine/Actions/Actions.h"

using namespace engine;

bool RailNode::init(float width, float height, bool rotating) {
    setSprites(width, height, rotating);
    return true;
}

void RailNode::setSprites(float width, float height, bool rotating) {
    setSize({width, height});
    setRopeSprite({width, height});
    setGearSprite({0, 0}, rotating);
    setGearSprite({width, height}, rotating);
}

void RailNode::setRopeSprite(Point end) {
    constexpr Size Piece{320, 1.5f};
    const float length = end.distanceTo({});
    const float slope = std::atan2(end.y, end.x) * (180 / std::numbers::pi_v<float>);
    forEachPiece(length, Piece.width, [&](float start, float pieceLength) {
        const Rect box{end * (start / length), {pieceLength, Piece.height}};
        if (Sprite* piece = addTile("main_rope.png", box, Rope)) piece->setRotation(-slope);
    });
}

void RailNode::setGearSprite(Point centre, bool rotating) {
    Sprite* gear = addTagged(Sprite::create("main_gear.png"), Gear, centre);
    if (rotating) gear->run(forever(rotateBy(2, 360)));
}
