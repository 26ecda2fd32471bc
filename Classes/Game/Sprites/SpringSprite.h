#pragma once

#include "Engine/Scene/Sprite.h"

// A spring that bounces, with a sound, when the hero lands on it.
class SpringSprite : public engine::Sprite {
public:
    static SpringSprite* create() { return engine::make<SpringSprite>(); }
    bool init();

    void expand();
};
