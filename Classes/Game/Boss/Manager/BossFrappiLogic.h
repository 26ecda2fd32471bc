#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"

// The third boss. It keeps its place on the scrolling screen, moves to a lane and fires along it. A gate
// that the hero has closed at the top of that lane throws the fireball back to hurt it.
class BossFrappiLogic {
public:
    enum Status { Hovering, ChangingLane, Firing };

    // True when the movie is over.
    static bool checkBossActionInStartingMovie(BossManager* manager, float dt);
    static void checkBossAction(BossManager* manager, float dt);

private:
    static void showBossInStartingMovie(BossManager* manager, BossData& boss, float scrolled, float dt);
    static bool checkStatusTransitionInStartingMovie(BossManager* manager, BossData& boss);

    static void moveBoss(BossManager* manager, BossData& boss, float scrolled, float dt);
    static void checkBossStatusTransition(BattleData& battle);
    static void addAttack(BossManager* manager, BattleData& battle);
    static void removeAttack(BossManager* manager, DataMatrix<AttackData>& attacks);
    // These three are true when a fireball hits the boss.
    static bool moveAttacks(BossManager* manager, BattleData& battle, float dt);
    static bool moveAttack(BossManager* manager, AttackData& fireball, const BattleData& battle, float dt);
    static bool checkAttackCollision(BossManager* manager, AttackData& fireball, const BattleData& battle);
    static void damageBoss(BossManager* manager, BattleData& battle);
};
