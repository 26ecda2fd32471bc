/*
 * Runs Daham's entrance and then its cycle: two hops, a wind-up, one throw and a wait until the
 * ball comes back and hits it. Each tick checkBossAction moves the boss, lets its status advance,
 * throws if that has just become due, and moves the ball last. The status in BossData drives the
 * cycle, and damageBoss is what ends BallInPlay. The ball's flight depends on the hit points left:
 * flat at 3, one arc at 2, two arcs at 1.
 */
#include "Classes/Game/Boss/Manager/BossDahamLogic.h"

#include "Classes/Game/Boss/Manager/BossLogic.h"

namespace {

constexpr float HopSpeed = 50;

void hop(BossData& boss, float dt) {
    constexpr float HopHeight = 5;
    BossLogic::advance(boss, dt);
    const float top = boss.homePosition.y + HopHeight;
    // Below the top the speed is left alone, so the same code serves the rise and the fall.
    if (boss.position.y < top) return;
    boss.position.y = top;
    boss.velocity = {0, -HopSpeed};
}

// Makes the ball reach the left wall in so many bounces of that height.
void lob(AttackData& ball, int arcs, float height) {
    // An arc of time T peaks at T / 2. With height 30 and T = 0.5 the acceleration is -960 and the
    // launch speed 240, so after 0.25 s the ball has risen 60 - 30 = 30, and after 0.5 s it is
    // back at its starting height.
    const float arcTime = (ball.position.x - BattleMetrics::WallWidth) / (BossLogic::BallSpeed * arcs);
    ball.accelerationY = -8 * height / (arcTime * arcTime);
    ball.bounceVelocity = 4 * height / arcTime;
    ball.velocity.y = ball.bounceVelocity;
}

void turn(BossManager* manager, AttackData& ball, float x, float velocityX) {
    ball.position.x = x;
    // The vertical speed is dropped, so a lobbed ball falls from where it turned and then bounces
    // on with its bounceVelocity.
    ball.velocity = {velocityX, 0};
    manager->ringAttackCircleSound();
}

}  // namespace

engine::Point BossDahamLogic::getRightWall(const DataMatrix<BlockData>& blocks) {
    // The columns are ordered by x, so the last one is the right wall. There must be at least one
    // block.
    return blocks.rbegin()->second.begin()->second.position;
}

bool BossDahamLogic::checkBossActionInStartingMovie(BossManager* manager, float dt) {
    BossData& boss = manager->getObjects()->bossData;
    showBossInStartingMovie(manager, boss, dt);
    return checkStatusTransitionInStartingMovie(manager, boss);
}

void BossDahamLogic::showBossInStartingMovie(BossManager* manager, BossData& boss, float dt) {
    BossLogic::showEntrance(manager, boss, dt);
}

bool BossDahamLogic::checkStatusTransitionInStartingMovie(BossManager* manager, BossData& boss) {
    constexpr float WaitTime = 0.5f;
    if (BossLogic::checkArrival(manager, boss)) manager->ringJumpSound();
    return BossLogic::checkEndOfWait(manager, boss, WaitTime);
}

void BossDahamLogic::checkBossAction(BossManager* manager, float dt) {
    BattleData& battle = *manager->getObjects();
    BossData& boss = battle.bossData;
    if (boss.hitPoints == 0) return;
    moveBoss(manager, boss, dt);
    if (boss.bossStatus == Throwing) {
        addAttack(manager, battle);
        boss.bossStatus = BallInPlay;
    }
    if (moveAttacks(manager, battle, dt)) damageBoss(manager, battle);
}

void BossDahamLogic::moveBoss(BossManager* manager, BossData& boss, float dt) {
    switch (boss.bossStatus) {
        case FirstHop:
        case SecondHop: hop(boss, dt); break;
        case FirstPause:
        case SecondPause:
        case WindingUp:
        case Recovering: boss.timer += dt; break;
    }
    manager->moveBoss(boss);
    checkBossStatusTransition(manager, boss);
}

void BossDahamLogic::checkBossStatusTransition(BossManager* manager, BossData& boss) {
    constexpr float PauseTime = 0.2f, WindUpTime = 0.5f, RecoveryTime = 1;
    switch (boss.bossStatus) {
        case FirstPause:
        case SecondPause:
            if (!BossLogic::hasWaited(boss, PauseTime)) break;
            // Relies on the order in Status: each pause is followed by its hop, and each hop by
            // the next pause or the wind-up.
            ++boss.bossStatus;
            boss.velocity = {0, HopSpeed};
            manager->ringJumpSound();
            break;
        case FirstHop:
        case SecondHop:
            if (BossLogic::hasComeDown(boss, boss.homePosition.y)) ++boss.bossStatus;
            break;
        case WindingUp:
            if (BossLogic::hasWaited(boss, WindUpTime)) boss.bossStatus = Throwing;
            break;
        case Recovering:
            if (BossLogic::hasWaited(boss, RecoveryTime)) boss.bossStatus = FirstPause;
            break;
    }
}

void BossDahamLogic::addAttack(BossManager* manager, BattleData& battle) {
    constexpr float HighArc = 42, LowArc = 30;
    AttackData ball = BossLogic::makeBall(battle.bossData);
    if (battle.bossData.hitPoints == 2) lob(ball, 1, HighArc);
    if (battle.bossData.hitPoints == 1) lob(ball, 2, LowArc);
    // Kept under 0, 0 instead of its position, because there is one ball at a time and
    // getCurrentAttack looks there.
    DataHandler::insert(battle.attacks, ball, 0, 0);
    manager->setObject(ball);
}

void BossDahamLogic::removeAttack(BossManager* manager, DataMatrix<AttackData>& attacks) {
    if (attacks.empty()) return;
    manager->removeObject(getCurrentAttack(attacks));
    DataHandler::erase(attacks, 0, 0);
}

bool BossDahamLogic::moveAttacks(BossManager* manager, BattleData& battle, float dt) {
    return !battle.attacks.empty() && moveAttack(manager, getCurrentAttack(battle.attacks), battle, dt);
}

bool BossDahamLogic::moveAttack(BossManager* manager, AttackData& ball, const BattleData& battle, float dt) {
    BossLogic::advance(ball, dt);
    ball.velocity.y += ball.accelerationY * dt;
    // Only a falling ball bounces. A flat one has no vertical speed and never gets in here.
    if (ball.velocity.y < 0 && ball.position.y <= ball.keyPosition.y) {
        ball.position.y = ball.keyPosition.y;
        ball.velocity.y = ball.bounceVelocity;
    }
    const bool isHit = checkAttackCollision(manager, ball, battle);
    manager->moveAttack(ball);
    return isHit;
}

bool BossDahamLogic::checkAttackCollision(BossManager* manager, AttackData& ball, const BattleData& battle) {
    const float radius = ball.size.width / 2;
    // The centre turns a radius short of the wall: a ball 20 wide turns at x = 50, since the
    // wall's face is at 40.
    const float leftmost = BattleMetrics::WallWidth + radius;
    const float rightmost = getRightWall(battle.blocks).x - radius;
    const bool isGoingLeft = ball.velocity.x < 0;
    if (isGoingLeft && ball.position.x <= leftmost) {
        ball.isActive = true;
        turn(manager, ball, leftmost, BossLogic::BallSpeed);
    } else if (!isGoingLeft && ball.position.x >= rightmost) {
        turn(manager, ball, rightmost, -BossLogic::BallSpeed);
    }
    return BossLogic::ballHitsBoss(ball, battle.bossData);
}

void BossDahamLogic::damageBoss(BossManager* manager, BattleData& battle) {
    BossData& boss = battle.bossData;
    --boss.hitPoints;
    boss.bossStatus = Recovering;
    boss.timer = 0;
    // Taken away at once, so that one ball costs one hit point.
    removeAttack(manager, battle.attacks);
    if (boss.hitPoints == 0) {
        manager->killBoss(boss);
    } else {
        manager->hurtBoss(boss);
    }
}
