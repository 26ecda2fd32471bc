/*
 * Changes the hero's motion state, which the update step then integrates. Landing restores full
 * gravity, the wide front and the jump count; the jumps, drops and flights each alter only part of
 * that, so what they leave alone carries over from the state before. The sign of accelerationY
 * doubles as the record of whether thrust is on.
 */
#include "Classes/Game/Logic/PlayerLogic.h"

#include "Classes/Game/Logic/GravityLogic.h"
#include "Classes/Game/Model/StageMetrics.h"

namespace {

// His body is slimmer in the air, which forgives near misses.
constexpr float FrontWidthOnFoot = 10;
constexpr float FrontWidthInAir = 6.4f;
constexpr float FlightScale = 0.25f;  // of gravity, and of a jump's speed

void leaveSurface(PlayerData& hero) {
    hero.isWalking = false;
    hero.isStaying = false;
}

// Gravity is left as it was. The count is what stops a second single jump before the next landing.
void jump(PlayerData& hero, float speed) {
    leaveSurface(hero);
    ++hero.jumpCount;
    hero.velocityY = speed;
    hero.frontWidth = FrontWidthInAir;
}

}  // namespace

bool PlayerLogic::initPlayer(PlayerData& hero) {
    constexpr float JumpHeight = 42;
    constexpr float JumpTime = 0.275f;
    constexpr float Gravity = GravityLogic::calcGravityAccelFromHeightAndDuration(JumpHeight, JumpTime);
    // The whole value is replaced, so fields not named here are reset too. Gravity comes to about
    // 1481 and the jump speed to about 346.
    hero = {
        .gravity = Gravity,
        .accelerationY = -Gravity,
        .jumpVelocity = GravityLogic::calcInitVelocityFromHeightAndDuration(JumpHeight, JumpTime),
        .positionX = StageMetrics::HeroScreenX,
        .positionY = StageMetrics::HeroStartY,
        .direction = 1,
        .backWidth = 2.8f,
        .frontWidth = FrontWidthOnFoot,
        .bodyHeight = 24,
    };
    return true;
}

// Puts his front edge, ten ahead of his position, exactly at the screen's left edge.
void PlayerLogic::initPlayerPositionX(PlayerData& hero) { hero.positionX = -FrontWidthOnFoot; }

void PlayerLogic::updatePlayerWithoutCollision(PlayerData& hero, float dt, float weight) {
    hero.positionX += dt * StageMetrics::WalkSpeed * weight * hero.direction;
    // A walking hero keeps his height. Thrust sets isFlying while isWalking still holds, so both
    // are needed for him to lift off.
    if (hero.isWalking && !hero.isFlying) return;
    hero.positionY += hero.velocityY * dt * weight;
    hero.velocityY += hero.accelerationY * dt * weight;
}

void PlayerLogic::updatePlayerSlowly(PlayerData& hero, float dt, float weight) {
    constexpr float StrollSpeed = 90;
    hero.positionX += dt * StrollSpeed * weight;
}

void PlayerLogic::setPlayerWalk(PlayerData& hero) {
    hero.isWalking = true;
    hero.isFlying = false;
    hero.jumpCount = 0;
    hero.velocityY = 0;
    hero.accelerationY = -hero.gravity;
    hero.frontWidth = FrontWidthOnFoot;
}

void PlayerLogic::setPlayerJump(PlayerData& hero) { jump(hero, hero.jumpVelocity); }

// Twice the speed carries him about four times as high under the same gravity.
void PlayerLogic::setPlayerSpringJump(PlayerData& hero) { jump(hero, 2 * hero.jumpVelocity); }

// The jump count is untouched, so a hero who walks off an edge can still make his single jump.
void PlayerLogic::setPlayerDrop(PlayerData& hero) {
    leaveSurface(hero);
    hero.isFlying = false;
    hero.accelerationY = -hero.gravity;
    hero.frontWidth = FrontWidthInAir;
}

void PlayerLogic::setPlayerDropStrongly(PlayerData& hero) {
    setPlayerDrop(hero);
    // A spring jump's climb, at twice this speed, is stopped; an ordinary jump is not above the
    // threshold and goes on.
    if (hero.velocityY > hero.jumpVelocity) hero.velocityY = 0;
}

void PlayerLogic::setPlayerFly(PlayerData& hero) {
    hero.isFlying = true;
    hero.accelerationY = hero.gravity * FlightScale;
    // Only a start from the ground gets this kick, about 87. In the air he keeps his speed and
    // thrust bends it gradually.
    if (hero.isWalking) hero.velocityY = hero.jumpVelocity * FlightScale;
}

void PlayerLogic::setPlayerFall(PlayerData& hero) {
    hero.isFlying = true;
    hero.accelerationY = -hero.gravity * FlightScale;
}

void PlayerLogic::setPlayerSpringFly(PlayerData& hero) {
    leaveSurface(hero);
    hero.velocityY = hero.jumpVelocity;
    // Quarter gravity with a full jump's speed makes for a long, high arc.
    setPlayerFall(hero);
}

bool PlayerLogic::canPlayerJump(const PlayerData& hero) {
    return !hero.isDead && (hero.actionType != ActionType::SingleJump || !isPlayerJumping(hero));
}
