#pragma once

#include "Engine/Scene/Sprite.h"

// An after-image of the flying hero. It fades and removes itself.
class FlyEffectSprite : public engine::Sprite {
public:
    static FlyEffectSprite* create(bool rising) { return engine::make<FlyEffectSprite>(rising); }
    bool init(bool rising);

private:
    void hide();
};
