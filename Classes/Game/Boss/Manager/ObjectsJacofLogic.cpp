/*
 * Tests the hero against Jacof's body and then against his mini-Jacofs, and stops at the first
 * hit, so that the damage point belongs to the one that killed him.
 */
#include "Classes/Game/Boss/Manager/ObjectsJacofLogic.h"

#include "Classes/Game/Boss/Manager/BossJacofLogic.h"
#include "Classes/Game/Logic/CollisionLogic.h"

using engine::Point;

bool ObjectsJacofLogic::checkCollision(BossManager* manager, PlayerData& hero, const PlayerData&,
                                       Point& damage) {
    const BattleData& battle = *manager->getObjects();
    return checkCollisionImpl(battle.bossData, hero, damage) ||
           checkCollisionImpl(battle.attacks, hero, damage);
}

bool ObjectsJacofLogic::checkCollisionImpl(const BossData& boss, PlayerData& hero, Point& damage) {
    return CollisionLogic::checkPlayerCollision(boss, hero, damage);
}

bool ObjectsJacofLogic::checkCollisionImpl(const DataMatrix<AttackData>& minis, PlayerData& hero,
                                           Point& damage) {
    for (const auto& [index, mini] : minis.at(0)) {
        // A mini is harmless while it orbits, and an inactive one is harmless in any state, so he
        // can pass through both.
        const bool isDeadly = mini.attackStatus != BossJacofLogic::Orbiting && mini.isActive;
        if (isDeadly && CollisionLogic::checkPlayerCollision(mini, hero, damage)) return true;
    }
    return false;
}
