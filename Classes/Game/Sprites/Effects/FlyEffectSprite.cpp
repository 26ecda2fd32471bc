/*
 * Shows one of two flying frames at 40% opacity (102 of 255), lingering 0.05 seconds and fading
 * over 0.15.
 */
#include "Classes/Game/Sprites/Effects/FlyEffectSprite.h"

#include "Classes/Game/Sprites/Effects/Effects.h"

bool FlyEffectSprite::init(bool rising) {
    hide();
    return initWithFrameName(rising ? "main_char_fly_1.png" : "main_char_fly_2.png");
}

void FlyEffectSprite::hide() {
    constexpr std::uint8_t FirstOpacity = 102;
    setOpacity(FirstOpacity);
    run(Effects::vanish(0.05f, 0.15f));
}
