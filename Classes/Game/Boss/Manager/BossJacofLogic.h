#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"

// The first boss. Its two mini-Jacofs break away in turn and roll at the hero, and then it charges
// itself. Each crash into the left wall costs it a hit point: the hero wins by surviving.
class BossJacofLogic {
public:
    enum Status { Hovering, Gathering, Diving, Crouching, Charging, Beaten };
    enum MiniStatus { Orbiting, Falling, Swinging, Rolling, Crashed };

    // True when the movie is over.
    static bool checkBossActionInStartingMovie(BossManager* manager, float dt);
    static void checkBossAction(BossManager* manager, float dt);

    static AttackData& getFirstMiniJacof(DataMatrix<AttackData>& attacks) { return attacks.at(0).at(0); }
    static AttackData& getSecondMiniJacof(DataMatrix<AttackData>& attacks) { return attacks.at(0).at(1); }
    static engine::Point pointOnOrbit(engine::Point centre, float angle);

private:
    static void showBossInStartingMovie(BossManager* manager, BossData& boss, float dt);
    static bool checkStatusTransitionInStartingMovie(BossManager* manager, BattleData& battle);
    static void showAttacksInStartingMovie(BossManager* manager, DataMatrix<AttackData>& attacks);
    static void showAttackInStartingMovie(BossManager* manager, const AttackData& mini);

    // These five are true when something has crashed into the wall.
    static bool moveBoss(BossManager* manager, BossData& boss, float dt);
    static bool checkBossStatusTransition(BossManager* manager, BossData& boss);
    static bool moveAttacks(BossManager* manager, BattleData& battle, float dt);
    static bool moveAttack(BossManager* manager, AttackData& mini, int index, const BossData& boss, float dt);
    static bool checkAttackStatusTransition(BossManager* manager, AttackData& mini, int index);

    static void damageBoss(BattleData& battle);
    static void checkRingSound(BossManager* manager, BattleData& battle);
};
