#pragma once

#include "Engine/Scene/Sprite.h"

// The puff that the hero leaves where he takes off. It fades and removes itself.
class JumpEffectSprite : public engine::Sprite {
public:
    static JumpEffectSprite* create() { return engine::make<JumpEffectSprite>(); }
    bool init();

private:
    void hide();
};
