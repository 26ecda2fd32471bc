#pragma once

#include "Classes/Game/Boss/Manager/BMDelegate.h"
#include "Classes/Game/Boss/Manager/BMObjectsDelegate.h"
#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Manager/RunState.h"
#include "Engine/Core/Counted.h"

enum class BattleStartingStatus { Entering, Waiting, Finished };
enum class BattleEndingStatus { AfterDefeat, CurtainClosing, GoalWalk, Finished };

// Runs one boss battle without drawing it, and tells its three delegates what to show.
//
// Its owner creates it, sets the delegates, calls initObjects once, and then forwards touches and
// calls update until the hero is killed or reaches his goal.
class BossManager : public engine::Counted, public RunState<BMDelegate, BMObjectsDelegate> {
public:
    // The caller holds the one reference. The rules are the same on a field of any width, but a battle is
    // only ever fought on one of BattleMetrics::FieldWidth.
    static BossManager* create(int bossId, float fieldWidth = BattleMetrics::FieldWidth);

    // Places the battle and starts the boss's entrance.
    void initObjects();
    void update(float dt);
    void touchBegan();
    // A battle has no flight for a release to end.
    void touchEnded() {}
    // The curtain has closed (CurtainClosing), or the hero has struck his pose (GoalWalk). A report for
    // another step than the running one is ignored.
    void updateEndingStatus(BattleEndingStatus step);

    int getBossID() const { return bossID; }
    void setBossID(int value) { bossID = value; }
    bool getNeedScroll() const { return needScroll; }
    void setNeedScroll(bool value) { needScroll = value; }
    BattleData* getBattleData() { return battleData ? &*battleData : nullptr; }
    void setBattleData(const BattleData& value) { battleData = value; }

    // --- For the bosses' logic.

    BattleData* getObjects() { return getBattleData(); }
    void stopScroll();
    void onObjectCollisionCallback(GateData& gate, bool isStoodOn);
    void onObjectCollisionCallback(const BossData&, bool) {}
    void onObjectCollisionCallback(const AttackData&, bool) {}

    // Reports, each skipped while its delegate is null.
    void setObject(const auto& record) {
        if (objectsDelegate) objectsDelegate->setObject(record);
    }
    void removeObject(const auto& record) {
        if (objectsDelegate) objectsDelegate->removeObject(record);
    }
    void moveBoss(const BossData& boss) { report(&BMObjectsDelegate::moveBoss, boss); }
    void hurtBoss(const BossData& boss) { reportHit(&BMObjectsDelegate::hurtBoss, boss); }
    void killBoss(const BossData& boss) { reportHit(&BMObjectsDelegate::killBoss, boss); }
    void showAttack(const AttackData& attack) { report(&BMObjectsDelegate::showAttack, attack); }
    void moveAttack(const AttackData& attack) { report(&BMObjectsDelegate::moveAttack, attack); }
    void killAttack(const AttackData& attack) { reportHit(&BMObjectsDelegate::killAttack, attack); }
    void closeGate(const GateData& gate) { report(&BMObjectsDelegate::closeGate, gate); }
    void ringFireSound() { report(&BMObjectsDelegate::ringFireSound); }
    void ringAttackFireSound() { report(&BMObjectsDelegate::ringAttackFireSound); }
    void ringAttackCircleSound() { report(&BMObjectsDelegate::ringAttackCircleSound); }
    void ringJumpSound() { report(&BMObjectsDelegate::ringJumpSound); }

    // --- The battle's own work.

    bool init(int bossId, float fieldWidth);
    bool initData(int bossId);
    bool initUserData();
    void initBackGrounds();

    void updateInGame(float dt);
    void updateInMovie(float dt);
    void updateInStartingMovie(float dt);
    void updateInEndingMovie(float dt);
    void checkEndingMovieBegin(const BossData& boss);
    void checkReplaceEndingStatus();
    void endGame(bool isCleared) { reportEnd(isCleared); }

    void checkRemoveObjects(float limit);
    void checkAddObjects(float limit);
    // True when the hero is killed. `previous` is the hero before he moved.
    bool checkCollision(PlayerData& hero, const PlayerData& previous);
    void checkCollisionWithFloor(PlayerData& hero);
    void checkObjectsAction(float dt);
    void checkObjectsActionInStartingMovie(float dt);
    void updatePlayer(PlayerData& hero, const PlayerData& previous);

private:
    // Moves the hero freely and the view with him, and returns him as he was before.
    PlayerData advanceHero(float dt);
    bool checkCollisionWithObjects(PlayerData& hero, const PlayerData& previous, engine::Point& damage);
    BattleEndingStatus endingStatus() const { return BattleEndingStatus(movieStatus); }

    void report(auto operation, const auto&... records) {
        if (objectsDelegate) (objectsDelegate->*operation)(records...);
    }
    void reportHit(auto operation, const auto& record) {
        if (delegate) delegate->incrementProgress();
        report(operation, record);
    }

    int bossID = 0;
    bool needScroll = false;  // until the boss of a scrolling battle is beaten
    std::optional<BattleData> battleData;
};
