/*
 * Draws the boss, his attacks, the floor, walls and gates as the battle reports them, and plays
 * their effects and sounds. Each attack, block and gate has a sprite or node that is stored under
 * its record, and later calls find it by that record. A call for something that has no sprite
 * leaves the picture as it is.
 */
#include "Classes/Game/Boss/UI/BossObjectsLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/Game/Boss/UI/FogEffectSprite.h"
#include "Classes/Game/Sprites/Effects/Effects.h"
#include "Classes/Game/Sprites/Terrain/BlockNode.h"

using namespace engine;

// --- The boss

void BossObjectsLayer::setObject(const BossData& boss) {
    // There is one boss sprite at a time, so a repeated call keeps the one that is there.
    if (!bossSprite) bossSprite = addTagged(BossSprite::create(boss.bossId), Boss, boss.position);
}

void BossObjectsLayer::removeObject(const BossData&) {
    // The pointer is cleared as the sprite is removed, so later calls to move or hurt the boss do
    // nothing.
    if (bossSprite) std::exchange(bossSprite, nullptr)->removeFromParent();
}

void BossObjectsLayer::moveBoss(const BossData& boss) {
    if (bossSprite) bossSprite->move(boss);
}

void BossObjectsLayer::hurtBoss(const BossData&) {
    if (bossSprite) bossSprite->damage();
}

void BossObjectsLayer::killBoss(const BossData& boss) {
    if (!bossSprite) return;
    bossSprite->dead();
    // The fog runs on this layer and not on the sprite, so it doesn't depend on how long the
    // boss's sprite lasts.
    showManyFogEffects(boss.position);
}

// --- Its attacks

void BossObjectsLayer::setObject(const AttackData& attack) {
    AttackSprite* sprite = attackNodes.add(attack, AttackSprite::create(attack.type));
    // A ball is in view and heard from the start. A mini-Jacof is made hidden, and showAttack
    // brings it into view.
    if (attack.type != BossId::Jacof) {
        ringAttackCircleSound();
    } else if (sprite) {
        sprite->setVisible(false);
    }
}

void BossObjectsLayer::showAttack(const AttackData& attack) {
    if (auto* sprite = attackNodes.find(attack))
        sprite->run(
            sequence(call([this, at = attack.position] { showFogEffect(at); }), wait(0.25f), appear()));
    ringFireSound();
}

void BossObjectsLayer::moveAttack(const AttackData& attack) {
    if (auto* sprite = attackNodes.find(attack)) sprite->move(attack);
}

void BossObjectsLayer::killAttack(const AttackData& attack) {
    if (auto* sprite = attackNodes.find(attack))
        sprite->dead([this, at = attack.position] { showFogEffect(at); });
}

// --- The arena

void BossObjectsLayer::setObject(const BlockData& block) {
    blockNodes.add(block, BlockNode::create(block.columns, block.rows, true));
}

void BossObjectsLayer::setObject(const GateData& gate) { gateNodes.add(gate, GateSprite::create()); }

void BossObjectsLayer::closeGate(const GateData& gate) {
    if (auto* sprite = gateNodes.find(gate)) sprite->close();
}

// --- Effects and sounds

void BossObjectsLayer::showJumpEffect(const Point& position) { Effects::showJump(*this, position); }

void BossObjectsLayer::showFlyEffect(const Point& position, bool isRising) {
    Effects::showFly(*this, position, isRising);
}

void BossObjectsLayer::showFogEffect(const Point& position) {
    addTagged(FogEffectSprite::create(), Effects::Tag, position);
}

void BossObjectsLayer::showManyFogEffects(const Point& centre) {
    constexpr int Puffs = 10;
    constexpr int Spread = 20;
    // The centre is captured by value because the script outlasts this call. The offsets are drawn
    // inside the lambda, so each puff gets its own place: around (200, 100), x is from 180 to 220
    // and y from 80 to 120.
    const auto puff = [this, centre] {
        const float dx = CommonFunction::getRandomInt(-Spread, Spread);
        const float dy = CommonFunction::getRandomInt(-Spread, Spread);
        showFogEffect(centre + Point{dx, dy});
    };
    // Ten puffs at 0.2 seconds apart take about two seconds, the first coming after a wait.
    run(repeat(Puffs, sequence(wait(0.2f), call(puff))));
}

void BossObjectsLayer::onReportObjectsCollision(const Rect& rect) { Effects::markCollision(*this, rect); }

void BossObjectsLayer::ringFireSound() { CommonFunction::myEffectPlayWithFile("SE_Fire.wav"); }

void BossObjectsLayer::ringAttackFireSound() { CommonFunction::myEffectPlayWithFile("SE_AttackFire.wav"); }

void BossObjectsLayer::ringAttackCircleSound() {
    CommonFunction::myEffectPlayWithFile("SE_AttackCircle.wav");
}

void BossObjectsLayer::ringJumpSound() { CommonFunction::myEffectPlayWithFile("SE_BossJump.wav"); }
