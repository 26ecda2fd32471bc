#pragma once

#include <optional>
#include <vector>

#include "Classes/Game/Sprites/Terrain/GroundNode.h"

// Ground that shakes, and grows or shrinks, under the hero.
class RockNode : public GroundNode {
public:
    static RockNode* create(float width, float height) { return engine::make<RockNode>(width, height); }
    bool init(float width, float height);

    void startShake();
    void endShake();
    // Stretches it upward from its base.
    void resize(float height);

private:
    engine::Sprite* setGroundSprite(float x, engine::Rect piece, const std::string& frameName) override;

    std::optional<engine::Point> basePosition;  // where it stood before it shook
    float baseHeight = 0;
    std::vector<engine::Sprite*> groundSprites;
};
