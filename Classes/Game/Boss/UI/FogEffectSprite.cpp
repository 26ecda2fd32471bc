/*
 * Starts its own vanishing at creation, so whoever adds the puff need not remove it.
 */
#include "Classes/Game/Boss/UI/FogEffectSprite.h"

#include "Classes/Game/Sprites/Effects/Effects.h"

bool FogEffectSprite::init() {
    hide();
    return initWithFrameName("main_effect_fog.png");
}

void FogEffectSprite::hide() { run(Effects::vanish(0, 0.1f)); }
