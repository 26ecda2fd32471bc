#pragma once

#include "Engine/Scene/Sprite.h"

// A puff of fog. It fades and removes itself.
class FogEffectSprite : public engine::Sprite {
public:
    static FogEffectSprite* create() { return engine::make<FogEffectSprite>(); }
    bool init();

private:
    void hide();
};
