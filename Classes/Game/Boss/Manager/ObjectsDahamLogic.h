#pragma once

#include "Classes/Game/Boss/Manager/BossLogic.h"

// The hero against Daham's ball. Daham's own body is harmless.
class ObjectsDahamLogic {
public:
    // True when he is killed, and `damage` is then where.
    static bool checkCollision(BossManager* manager, PlayerData& hero, const PlayerData&,
                               engine::Point& damage) {
        return checkCollisionImpl(manager->getObjects()->attacks, hero, damage);
    }

private:
    static bool checkCollisionImpl(const DataMatrix<AttackData>& balls, PlayerData& hero,
                                   engine::Point& damage) {
        return BossLogic::ballKillsHero(balls, hero, damage);
    }
};
