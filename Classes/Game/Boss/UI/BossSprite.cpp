/*
 * Picks the boss's picture by its id, and answers a hit or its death with an action and a sound.
 */
#include "Classes/Game/Boss/UI/BossSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Boss/UI/Blinking.h"
#include "Engine/Core/Format.h"

using namespace engine;

namespace {

constexpr int Blinks = 10;

}  // namespace

bool BossSprite::init(int bossId) { return initWithFrameName(format("main_boss_%d.png", bossId)); }

void BossSprite::damage() {
    // A hit during the blinking starts it afresh, instead of running two on one sprite.
    stopActions();
    run(Blinking::hurt(Blinks));
    CommonFunction::myEffectPlayWithFile("SE_BossDamage.wav");
}

void BossSprite::dead() {
    stopActions();
    // The fade of one second waits until the blinking has ended.
    run(sequence(Blinking::dying(Blinks), fadeOut(1)));
    CommonFunction::myEffectPlayWithFile("SE_BossDeath.wav");
}
