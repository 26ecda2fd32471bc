#pragma once

#include "Classes/Game/Model/FixtureRecords.h"
#include "Engine/Scene/Sprite.h"

// One half of a pipe. The hero is drawn between the two.
class PipeSprite : public engine::Sprite {
public:
    enum class Half { Back = 1, Front = 2 };

    static PipeSprite* create(Half half, PipeDirection direction, bool bossSkin) {
        return engine::make<PipeSprite>(half, direction, bossSkin);
    }
    bool init(Half half, PipeDirection direction, bool bossSkin);
};
