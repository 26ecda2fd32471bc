#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"

// The endless floor and gates of the scrolling battle, and the hero against its gates and fireballs.
class ObjectsFrappiLogic {
public:
    // Adds a floor block and a column of gates, each if the last one ends by `limit`.
    static void checkAddObjects(BossManager* manager, float limit);
    // Drops the first floor block, gate and fireball, each if it ends by `limit`.
    static void checkRemoveObjects(BossManager* manager, float limit);
    // True when he is killed, and `damage` is then where.
    static bool checkCollision(BossManager* manager, PlayerData& hero, const PlayerData& previous,
                               engine::Point& damage);

private:
    static void checkAddObjectsImpl(BossManager* manager, DataMatrix<BlockData>& blocks, float limit);
    static void checkAddObjectsImpl(BossManager* manager, DataMatrix<GateData>& gates, float limit);
    template <class Record>
    static void checkRemoveObjectsImpl(BossManager* manager, DataMatrix<Record>& matrix, float limit);

    static void checkCollisionImpl(BossManager* manager, DataMatrix<GateData>& gates, PlayerData& hero,
                                   const PlayerData& previous, engine::Point& damage);
    static bool checkCollisionImpl(const DataMatrix<AttackData>& fireballs, PlayerData& hero,
                                   engine::Point& damage);
};
