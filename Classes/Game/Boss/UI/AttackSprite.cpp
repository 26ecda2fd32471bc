/*
 * Shows one attack, picking its picture by the boss's id, and plays out its end.
 */
#include "Classes/Game/Boss/UI/AttackSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Boss/UI/Blinking.h"

using namespace engine;

bool AttackSprite::init(int type) {
    return initWithFrameName(type == BossId::Jacof ? "main_boss_1_2.png" : "main_boss_ball.png");
}

void AttackSprite::dead(std::function<void()> onGone) {
    constexpr int Blinks = 4;
    stopActions();
    // Four blinks of 0.1 seconds, 0.05 to turn red and 0.25 of waiting put the callback about 0.7
    // seconds after the hit.
    run(sequence(Blinking::dying(Blinks), disappear(), call(std::move(onGone))));
    CommonFunction::myEffectPlayWithFile("SE_BossDamage.wav");
}
