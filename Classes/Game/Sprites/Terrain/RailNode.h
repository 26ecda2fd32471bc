#pragma once

#include "Classes/Game/Sprites/Terrain/TiledNode.h"

// A lift's rope between two gears. It stands at its start, and its size, which may be negative, leads to its
// end.
class RailNode : public TiledNode {
public:
    static RailNode* create(float width, float height, bool rotating) {
        return engine::make<RailNode>(width, height, rotating);
    }
    bool init(float width, float height, bool rotating);

private:
    enum Tag { Rope, Gear };

    void setSprites(float width, float height, bool rotating);
    // The angle is in degrees, counterclockwise.
    void setRopeSprite(float length, float angle);
    void setGearSprite(engine::Point centre, bool rotating);
};
