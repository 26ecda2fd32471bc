/*
 * Runs the first boss's side of a battle as small state machines, one for the boss and one for
 * each mini-Jacof. checkBossAction moves the boss first and then the minis, and turns a crash
 * reported by either into a lost hit point. The hit points link the machines: damageBoss uses them
 * to release the second mini and later to make the boss gather for its own charge. The entrance
 * has to finish before the fight, because its end gives the boss the upward speed that hovering
 * starts from.
 */
#include "Classes/Game/Boss/Manager/BossJacofLogic.h"

#include "Classes/App/Services/TrigonManager.h"
#include "Classes/Game/Boss/Manager/BossLogic.h"

using engine::Point;
using namespace BattleMetrics;

namespace {

constexpr float HoverReach = 5;
constexpr float HoverSpeed = 30;
constexpr float FullTurn = TrigonManager::FullTurn;

// The second mini-Jacof is faster than the first, and rolls a little higher.
float paceOf(int index) { return index == 0 ? 1 : 1.3f; }
float swingCentreY(int index) { return 146 + 5.f * index; }

}  // namespace

Point BossJacofLogic::pointOnOrbit(Point centre, float angle) {
    return TrigonManager::getInstance()->pointOnCircle(centre, OrbitRadius, angle);
}

bool BossJacofLogic::checkBossActionInStartingMovie(BossManager* manager, float dt) {
    BattleData& battle = *manager->getObjects();
    showBossInStartingMovie(manager, battle.bossData, dt);
    return checkStatusTransitionInStartingMovie(manager, battle);
}

void BossJacofLogic::showBossInStartingMovie(BossManager* manager, BossData& boss, float dt) {
    BossLogic::showEntrance(manager, boss, dt);
}

bool BossJacofLogic::checkStatusTransitionInStartingMovie(BossManager* manager, BattleData& battle) {
    constexpr float WaitTime = 1;
    if (BossLogic::checkArrival(manager, battle.bossData))
        showAttacksInStartingMovie(manager, battle.attacks);
    if (!BossLogic::checkEndOfWait(manager, battle.bossData, WaitTime)) return false;
    // hasComeDown has stopped the boss at its home height, and hover sets a speed only at the two
    // ends of its range. Without this push the boss would hang still.
    battle.bossData.velocity = {0, HoverSpeed};
    return true;
}

void BossJacofLogic::showAttacksInStartingMovie(BossManager* manager, DataMatrix<AttackData>& attacks) {
    showAttackInStartingMovie(manager, getFirstMiniJacof(attacks));
    showAttackInStartingMovie(manager, getSecondMiniJacof(attacks));
}

void BossJacofLogic::showAttackInStartingMovie(BossManager* manager, const AttackData& mini) {
    manager->showAttack(mini);
}

void BossJacofLogic::checkBossAction(BossManager* manager, float dt) {
    BattleData& battle = *manager->getObjects();
    if (battle.bossData.hitPoints == 0) return;
    // The boss goes first because orbiting minis circle its new position. When it crashes, the ||
    // leaves the minis unmoved for that update.
    if (moveBoss(manager, battle.bossData, dt) || moveAttacks(manager, battle, dt)) {
        damageBoss(battle);
    } else {
        checkRingSound(manager, battle);
    }
}

bool BossJacofLogic::moveBoss(BossManager* manager, BossData& boss, float dt) {
    constexpr float RingPeriod = 1;
    switch (boss.bossStatus) {
        case Hovering:
        case Gathering:
            BossLogic::hover(boss, HoverReach, HoverSpeed, dt);
            // While hovering, the timer wraps to exactly 0 about once a second, which
            // checkRingSound looks for. While gathering it must run on, or it would never reach
            // the two seconds that end that status.
            boss.timer += dt;
            if (boss.bossStatus == Hovering && boss.timer >= RingPeriod) boss.timer = 0;
            break;
        case Diving:
        case Charging: BossLogic::advance(boss, dt); break;
        case Crouching: boss.timer += dt; break;
    }
    manager->moveBoss(boss);
    return checkBossStatusTransition(manager, boss);
}

bool BossJacofLogic::checkBossStatusTransition(BossManager* manager, BossData& boss) {
    constexpr float GatherTime = 2, DiveSpeed = 250, CrouchTime = 0.5f, ChargeSpeed = 450;
    constexpr float CrashX = 59.35f;  // its side is just inside the wall
    // The chain takes at most one step an update. hasWaited clears the timer when gathering ends
    // and diving leaves it alone, so crouching counts its half second from 0.
    const int status = boss.bossStatus;
    if (status == Gathering && BossLogic::hasWaited(boss, GatherTime)) {
        boss.bossStatus = Diving;
        boss.velocity = {0, -DiveSpeed};
        manager->ringAttackFireSound();
    } else if (status == Diving && BossLogic::hasComeDown(boss, boss.size.height * 0.5f + FloorTop)) {
        boss.bossStatus = Crouching;
    } else if (status == Crouching && BossLogic::hasWaited(boss, CrouchTime)) {
        boss.bossStatus = Charging;
        boss.velocity = {-ChargeSpeed, 0};
        manager->ringFireSound();
    } else if (status == Charging && boss.position.x <= CrashX) {
        boss.bossStatus = Beaten;
        // The report goes out while hitPoints still holds its old value; damageBoss lowers it
        // after the return.
        manager->killBoss(boss);
        return true;
    }
    return false;
}

bool BossJacofLogic::moveAttacks(BossManager* manager, BattleData& battle, float dt) {
    // Both minis are moved before the results are joined. With the calls inside the ||, a crash of
    // the first would hold the second still for an update.
    const bool hasFirstCrashed =
        moveAttack(manager, getFirstMiniJacof(battle.attacks), 0, battle.bossData, dt);
    const bool hasSecondCrashed =
        moveAttack(manager, getSecondMiniJacof(battle.attacks), 1, battle.bossData, dt);
    return hasFirstCrashed || hasSecondCrashed;
}

bool BossJacofLogic::moveAttack(BossManager* manager, AttackData& mini, int index, const BossData& boss,
                                float dt) {
    constexpr float OrbitRate = 360, SwingRate = 480;  // degrees a second, clockwise
    // An inactive mini circles too, since isActive is asked for only when the status might change.
    // A crashed one matches no case and stays where it is.
    switch (mini.attackStatus) {
        case Orbiting:
            mini.angle -= OrbitRate * dt;
            mini.position = pointOnOrbit(boss.position, mini.angle);
            break;
        case Swinging:
            mini.angle -= SwingRate * paceOf(index) * dt;
            // The circle now has a fixed height, 146 or 151, instead of following the boss as it
            // bobs.
            mini.position = pointOnOrbit({boss.position.x, swingCentreY(index)}, mini.angle);
            break;
        case Falling:
        case Rolling: BossLogic::advance(mini, dt); break;
    }
    manager->moveAttack(mini);
    return checkAttackStatusTransition(manager, mini, index);
}

bool BossJacofLogic::checkAttackStatusTransition(BossManager* manager, AttackData& mini, int index) {
    if (!mini.isActive) return false;
    constexpr float LaunchAngle = -3 * FullTurn, FallSpeed = 200, RollAngle = -90, RollSpeed = 300;
    const int status = mini.attackStatus;
    // Three full turns are 1080 degrees and the test is strict: in steps of 6 degrees, -1080 still
    // orbits and -1086 launches. The mini is then just past angle 0, so it can fall straight down
    // and start its swing from 0.
    if (status == Orbiting && mini.angle < LaunchAngle) {
        mini.attackStatus = Falling;
        mini.angle = 0;
        mini.velocity = {0, -FallSpeed * paceOf(index)};
        manager->ringAttackFireSound();
    } else if (status == Falling && BossLogic::hasComeDown(mini, swingCentreY(index))) {
        mini.attackStatus = Swinging;
    } else if (status == Swinging && mini.angle < RollAngle) {
        // The quarter turn takes about 90 / 480 = 0.19 s for the first mini and 90 / 624 = 0.14 s
        // for the second. From here on velocity moves the mini, not its angle.
        mini.attackStatus = Rolling;
        mini.angle = 0;
        mini.velocity = {-RollSpeed * paceOf(index), 0};
    } else if (status == Rolling && mini.position.x <= WallWidth) {
        mini.attackStatus = Crashed;
        mini.isActive = false;
        manager->killAttack(mini);
        return true;
    }
    return false;
}

void BossJacofLogic::damageBoss(BattleData& battle) {
    BossData& boss = battle.bossData;
    --boss.hitPoints;
    // With 2 left the second mini gets its turn, and with 1 the boss gathers. At 0 nothing new
    // starts: checkBossAction returns early and BossManager begins the ending.
    if (boss.hitPoints == 2) {
        AttackData& second = getSecondMiniJacof(battle.attacks);
        // Adding whole turns keeps the mini at the same point of its orbit: -1500 becomes 300
        // after five additions. It then has 1380 degrees to go, a little under four seconds. Left
        // at -1500, it would launch on its next move.
        second.isActive = true;
        // It has circled all along, and counts its turns from now.
        while (second.angle < 0) second.angle += FullTurn;
    } else if (boss.hitPoints == 1) {
        boss.bossStatus = Gathering;
        boss.timer = 0;
    }
}

void BossJacofLogic::checkRingSound(BossManager* manager, BattleData& battle) {
    // The exact comparison works because moveBoss assigns 0 itself, earlier in the same update.
    const bool hasTimerWrapped = battle.bossData.bossStatus == Hovering && battle.bossData.timer == 0;
    if (hasTimerWrapped && getSecondMiniJacof(battle.attacks).attackStatus == Orbiting)
        manager->ringFireSound();
}
