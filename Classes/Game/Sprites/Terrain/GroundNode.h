#pragma once

#include "Classes/Game/Sprites/Terrain/TiledNode.h"

// A piece of ground or a scaffold. One that stands in the sea has a shadow below it.
class GroundNode : public TiledNode {
public:
    static GroundNode* create(float width, float height, bool shadow = false, bool bossSkin = false) {
        return engine::make<GroundNode>(width, height, shadow, frameFor(bossSkin));
    }
    bool init(float width, float height, bool shadow, const std::string& frameName);

protected:
    enum Tag { Shadow, Strip, RightEdge, LeftEdge };
    static constexpr const char* RockFrame = "main_rock.png";

    static const char* frameFor(bool bossSkin) { return bossSkin ? RockFrame : "main_ground.png"; }

    // Adds a strip that shows that piece of the frame. Null when the frame is missing.
    virtual engine::Sprite* setGroundSprite(float x, engine::Rect piece, const std::string& frameName);

private:
    void setSprites(float width, float height, bool shadow, const std::string& frameName);
    void setSprite(float x, engine::Rect piece, bool shadow, const std::string& frameName);
    // Under the strip at x, from where the shadow so far ends.
    void setShadowSprite(float x, engine::Rect piece);

    float shadowEnd = 0;
};
