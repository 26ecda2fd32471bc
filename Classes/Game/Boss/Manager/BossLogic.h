#pragma once

#include <array>

#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Boss/Manager/BossManager.h"
#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Numbers.h"

// What the three battles share. Recorded fights depend on the order of the steps here and in each
// boss's own logic, and on which comparisons are strict.
class BossLogic {
public:
    // Tells the view of every record.
    static void attachObjects(BossManager* manager);

    // --- Records that are kept under the place where they were made.

    template <class Record>
    static void insert(DataMatrix<Record>& matrix, const Record& record) {
        const engine::Point key = keyOf(record);
        DataHandler::insert(matrix, record, engine::toInt(key.x), engine::toInt(key.y));
    }
    // These two tell the view as well.
    template <class Record>
    static void addObject(BossManager* manager, DataMatrix<Record>& matrix, const Record& record) {
        insert(matrix, record);
        manager->setObject(record);
    }
    template <class Record>
    static void removeObject(BossManager* manager, DataMatrix<Record>& matrix, const Record& record) {
        manager->removeObject(record);
        const engine::Point key = keyOf(record);
        DataHandler::erase(matrix, engine::toInt(key.x), engine::toInt(key.y));
    }
    // From the bottom up.
    static std::array<GateData, BattleMetrics::LaneCount> gateColumn(float x);

    // --- The entrance: the boss comes down to its home height, and waits there.

    static void showEntrance(BossManager* manager, BossData& boss, float dt);
    // Each is true in the one update that ends its step.
    static bool checkArrival(BossManager* manager, BossData& boss);
    static bool checkEndOfWait(BossManager* manager, BossData& boss, float duration);

    // --- The fight.

    static void advance(auto& body, float dt) { body.position = body.position + body.velocity * dt; }
    // Bobs up to `reach` above and below the home height.
    static void hover(BossData& boss, float reach, float speed, float dt);
    // When true, the timer starts again.
    static bool hasWaited(BossData& boss, float duration);
    // When true, the body comes to rest at that height.
    static bool hasComeDown(auto& body, float y) {
        if (body.position.y > y) return false;
        body.position.y = y;
        body.velocity = {};
        return true;
    }

    // --- Daham's ball and Frappi's fireballs.

    static constexpr float BallSpeed = 300;
    // One that leaves the boss's left side.
    static AttackData makeBall(const BossData& boss);
    static bool ballHitsBoss(const AttackData& ball, const BossData& boss);
    static bool ballKillsHero(const DataMatrix<AttackData>& balls, PlayerData& hero, engine::Point& damage);

private:
    static engine::Point keyOf(const auto& record) { return record.position; }
    static engine::Point keyOf(const AttackData& attack) { return attack.keyPosition; }
};
