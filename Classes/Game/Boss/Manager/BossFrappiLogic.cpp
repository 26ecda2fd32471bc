/*
 * Runs Frappi's battle: it moves to a lane, fires one fireball along it and hovers there until no
 * fireball is left. checkBossAction moves the boss before it tests the status, and moves the
 * fireballs last. A closed gate turns a fireball round, and one thrown back to the right can hurt
 * the boss. The hit removes the fireball, and the empty list is what sends the boss to its next
 * lane, chosen by the hit points now left.
 */
#include "Classes/Game/Boss/Manager/BossFrappiLogic.h"

#include "Classes/Game/Boss/Manager/BossLogic.h"
#include "Engine/Core/Random.h"

using namespace BattleMetrics;

namespace {

constexpr float HoverSpeed = 15;

// Lane 0 is centred at 120 and lane 3 at 240; laneAt is the inverse.
float centreOfLane(int lane) { return (lane + 0.5f) * LaneHeight + FloorTop; }
int laneAt(float y) { return engine::toInt((y - FloorTop) / LaneHeight - 0.5f); }

// The weaker the boss, the higher the hero has to climb.
int chooseLane(const BossData& boss) {
    if (boss.hitPoints == BossData::FullHitPoints) return 0;
    // At 1 hit point the bottom lane is left out. The draw is repeated until it differs from the
    // current lane, so a hurt boss always changes height.
    const int lowest = boss.hitPoints == 1 ? 1 : 0;
    const int current = laneAt(boss.homePosition.y);
    int lane = current;
    while (lane == current) lane = engine::Random::between(lowest, LaneCount);
    return lane;
}

bool hasReachedLane(const BossData& boss) {
    // Tested by direction, since a tick can carry the boss past the lane's centre, which an
    // equality test would miss.
    return boss.velocity.y > 0 ? boss.position.y >= boss.homePosition.y
                               : boss.position.y <= boss.homePosition.y;
}

// Whether the fireball has run into the half of the gate that faces it.
bool runsInto(const AttackData& fireball, const GateData& gate) {
    // Only the near half counts, so that a fireball just turned is not turned again by the same
    // gate. For a gate from 300 to 320 and a radius of 8, a leftward fireball meets it at 310 < x
    // <= 328 and a rightward one at 292 <= x < 310.
    const float x = fireball.position.x;
    const float radius = fireball.size.width / 2;
    const float middle = gate.position.x + gate.size.width / 2;
    if (fireball.velocity.x < 0) return middle < x && x <= gate.position.x + gate.size.width + radius;
    return gate.position.x - radius <= x && x < middle;
}

bool meetsClosedGate(const AttackData& fireball, const DataMatrix<GateData>& gates, float scrolled) {
    const auto [x, y] = fireball.position;
    const float radius = fireball.size.width / 2;
    for (const auto& [left, column] : gates) {
        const float right = left + GateWidth;
        // Passes over columns that the fireball does not overlap and those scrolled off the left
        // of the screen.
        if (right < x - radius || x + radius < left || right < scrolled) continue;
        for (const auto& [top, gate] : column) {
            // A gate at height 140 turns fireballs between 100 and 140, which is the lane beneath
            // it.
            const bool topsItsLane = top - LaneHeight <= y && y <= top;
            if (topsItsLane && gate.isClosed && runsInto(fireball, gate)) return true;
        }
    }
    return false;
}

}  // namespace

bool BossFrappiLogic::checkBossActionInStartingMovie(BossManager* manager, float dt) {
    BossData& boss = manager->getObjects()->bossData;
    showBossInStartingMovie(manager, boss, manager->getScrolled(), dt);
    return checkStatusTransitionInStartingMovie(manager, boss);
}

void BossFrappiLogic::showBossInStartingMovie(BossManager* manager, BossData& boss, float scrolled,
                                              float dt) {
    boss.position.x = boss.homePosition.x + scrolled;
    BossLogic::showEntrance(manager, boss, dt);
}

bool BossFrappiLogic::checkStatusTransitionInStartingMovie(BossManager* manager, BossData& boss) {
    constexpr float WaitTime = 0.5f;
    BossLogic::checkArrival(manager, boss);
    if (!BossLogic::checkEndOfWait(manager, boss, WaitTime)) return false;
    boss.velocity = {0, -HoverSpeed};
    return true;
}

void BossFrappiLogic::checkBossAction(BossManager* manager, float dt) {
    BattleData& battle = *manager->getObjects();
    BossData& boss = battle.bossData;
    if (boss.hitPoints == 0) return;
    moveBoss(manager, boss, manager->getScrolled(), dt);
    checkBossStatusTransition(battle);
    if (boss.bossStatus == Firing) {
        addAttack(manager, battle);
        boss.bossStatus = Hovering;
        // Reaching the lane zeroed the velocity, so hovering is given a new start upward.
        boss.velocity = {0, HoverSpeed};
    }
    if (moveAttacks(manager, battle, dt)) damageBoss(manager, battle);
}

void BossFrappiLogic::moveBoss(BossManager* manager, BossData& boss, float scrolled, float dt) {
    constexpr float HoverReach = 2.5f;
    // The home x is on the screen, so the scroll is added each tick to keep the boss in place
    // there.
    boss.position.x = boss.homePosition.x + scrolled;
    if (boss.bossStatus == Hovering) BossLogic::hover(boss, HoverReach, HoverSpeed, dt);
    if (boss.bossStatus == ChangingLane) BossLogic::advance(boss, dt);
    manager->moveBoss(boss);
}

void BossFrappiLogic::checkBossStatusTransition(BattleData& battle) {
    constexpr float LaneChangeSpeed = 250;
    BossData& boss = battle.bossData;
    if (boss.bossStatus == Hovering && battle.attacks.empty()) {
        boss.bossStatus = ChangingLane;
        boss.homePosition.y = centreOfLane(chooseLane(boss));
        boss.velocity = {0, boss.homePosition.y > boss.position.y ? LaneChangeSpeed : -LaneChangeSpeed};
    } else if (boss.bossStatus == ChangingLane && hasReachedLane(boss)) {
        boss.bossStatus = Firing;
        boss.position.y = boss.homePosition.y;
        boss.velocity = {};
    }
}

void BossFrappiLogic::addAttack(BossManager* manager, BattleData& battle) {
    BossLogic::addObject(manager, battle.attacks, BossLogic::makeBall(battle.bossData));
}

void BossFrappiLogic::removeAttack(BossManager* manager, DataMatrix<AttackData>& attacks) {
    if (const AttackData* fireball = firstRecord(attacks))
        BossLogic::removeObject(manager, attacks, *fireball);
}

bool BossFrappiLogic::moveAttacks(BossManager* manager, BattleData& battle, float dt) {
    bool isHit = false;
    // The |= calls moveAttack for every fireball even after a hit, and damageBoss removes one only
    // once this walk is over.
    forEachRecord(battle.attacks,
                  [&](AttackData& fireball) { isHit |= moveAttack(manager, fireball, battle, dt); });
    return isHit;
}

bool BossFrappiLogic::moveAttack(BossManager* manager, AttackData& fireball, const BattleData& battle,
                                 float dt) {
    BossLogic::advance(fireball, dt);
    const bool isHit = checkAttackCollision(manager, fireball, battle);
    manager->moveAttack(fireball);
    return isHit;
}

bool BossFrappiLogic::checkAttackCollision(BossManager* manager, AttackData& fireball,
                                           const BattleData& battle) {
    constexpr float ReturnSpeed = 480;
    if (meetsClosedGate(fireball, battle.gates, manager->getScrolled())) {
        const bool isThrownBack = fireball.velocity.x < 0;
        fireball.velocity.x = isThrownBack ? ReturnSpeed : -BossLogic::BallSpeed;
        // Stays set if a later gate turns the fireball left again.
        if (isThrownBack) fireball.isActive = true;
        manager->ringAttackCircleSound();
    }
    return BossLogic::ballHitsBoss(fireball, battle.bossData);
}

void BossFrappiLogic::damageBoss(BossManager* manager, BattleData& battle) {
    BossData& boss = battle.bossData;
    --boss.hitPoints;
    boss.timer = 0;
    removeAttack(manager, battle.attacks);
    if (boss.hitPoints > 0) return manager->hurtBoss(boss);
    manager->killBoss(boss);
    manager->stopScroll();
}
