#pragma once

#include "Classes/Game/Sprites/Terrain/GroundNode.h"

// False ground. Its flicker is the only warning that it will vanish.
class AtlantisNode : public GroundNode {
public:
    static AtlantisNode* create(float width, float height, bool bossSkin) {
        return engine::make<AtlantisNode>(width, height, bossSkin);
    }
    bool init(float width, float height, bool bossSkin);

    void flicker();
    void hide();
};
