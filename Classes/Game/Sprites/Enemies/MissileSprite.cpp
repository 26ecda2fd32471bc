/*
 * Loops a two-frame flight animation and follows the record's x alone, so the height stays where
 * it was placed. The skin picks both the frames and the sound.
 */
#include "Classes/Game/Sprites/Enemies/MissileSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Engine/Core/Format.h"

using namespace engine;

bool MissileSprite::init(bool bossSkin) {
    const char* frames = bossSkin ? "main_enemy_6_boss_%d.png" : "main_enemy_6_%d.png";
    if (!initWithFrameName(format(frames, 1))) return false;
    isBossSkin = bossSkin;
    run(forever(CommonFunction::createAnimate(frames, 1, 2, 0.1f)));
    return true;
}

void MissileSprite::move(const MissileData& missile) {
    // exchange returns the old flag, so the sound plays on the first move and not again.
    if (!std::exchange(hasMoved, true))
        CommonFunction::myEffectPlayWithFile(isBossSkin ? "SE_MissileBoss.mp3" : "SE_Missile.wav");
    setX(missile.currentX);
}
