#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"

// The second boss. It hops twice and throws a ball, which turns at the left wall and comes back to hurt
// it. The hero has to let the ball by in both directions.
class BossDahamLogic {
public:
    enum Status { FirstPause, FirstHop, SecondPause, SecondHop, WindingUp, Throwing, BallInPlay, Recovering };

    // True when the movie is over.
    static bool checkBossActionInStartingMovie(BossManager* manager, float dt);
    static void checkBossAction(BossManager* manager, float dt);

    // There must be a ball in play.
    static AttackData& getCurrentAttack(DataMatrix<AttackData>& attacks) { return attacks.at(0).at(0); }
    static engine::Point getRightWall(const DataMatrix<BlockData>& blocks);

private:
    static void showBossInStartingMovie(BossManager* manager, BossData& boss, float dt);
    static bool checkStatusTransitionInStartingMovie(BossManager* manager, BossData& boss);

    static void moveBoss(BossManager* manager, BossData& boss, float dt);
    static void checkBossStatusTransition(BossManager* manager, BossData& boss);
    static void addAttack(BossManager* manager, BattleData& battle);
    static void removeAttack(BossManager* manager, DataMatrix<AttackData>& attacks);
    // These three are true when the ball hits the boss.
    static bool moveAttacks(BossManager* manager, BattleData& battle, float dt);
    static bool moveAttack(BossManager* manager, AttackData& ball, const BattleData& battle, float dt);
    static bool checkAttackCollision(BossManager* manager, AttackData& ball, const BattleData& battle);
    static void damageBoss(BossManager* manager, BattleData& battle);
};
