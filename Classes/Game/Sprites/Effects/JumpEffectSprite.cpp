/*
 * Shows the take-off picture and hands it to Effects::vanish for 0.2 seconds in all.
 */
#include "Classes/Game/Sprites/Effects/JumpEffectSprite.h"

#include "Classes/Game/Sprites/Effects/Effects.h"

bool JumpEffectSprite::init() {
    hide();
    return initWithFrameName("main_effect_jump.png");
}

void JumpEffectSprite::hide() { run(Effects::vanish(0.05f, 0.15f)); }
