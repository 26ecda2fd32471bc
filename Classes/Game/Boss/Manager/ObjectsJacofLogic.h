#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"

// The hero against Jacof's body and a mini-Jacof that has broken away.
class ObjectsJacofLogic {
public:
    // True when he is killed, and `damage` is then where.
    static bool checkCollision(BossManager* manager, PlayerData& hero, const PlayerData& previous,
                               engine::Point& damage);

private:
    static bool checkCollisionImpl(const BossData& boss, PlayerData& hero, engine::Point& damage);
    static bool checkCollisionImpl(const DataMatrix<AttackData>& minis, PlayerData& hero,
                                   engine::Point& damage);
};
