#pragma once

#include "Classes/Game/Model/DataSet.h"
#include "Classes/Game/Model/RecordTypes.h"

// The records of a battle, in stage coordinates, seconds and degrees.

// The values of a boss id, and of the type of that boss's attacks.
namespace BossId {
inline constexpr int Jacof = 1;
inline constexpr int Daham = 2;
inline constexpr int Frappi = 3;
}  // namespace BossId

struct BossData {
    static constexpr int FullHitPoints = 3;

    BossData() = default;
    explicit BossData(int id) : bossId(id) {}

    int bossId = 0;
    engine::Point homePosition;  // where it hovers; the x is on the screen
    engine::Size size;
    int hitPoints = 0;
    int bossStatus = 0;  // a Status of that boss's logic
    engine::Point velocity;
    engine::Point position;  // its centre
    float timer = 0;         // time spent in the current status
};

// A mini-Jacof, Daham's ball or one of Frappi's fireballs.
struct AttackData {
    int type = 0;
    engine::Point keyPosition;  // where it was made; this never changes, so it identifies the view
    engine::Size size;
    int attackStatus = 0;  // of a mini-Jacof
    float angle = 0;       // of a mini-Jacof's orbit or swing
    engine::Point velocity;
    engine::Point position;  // its centre
    // It is a mini-Jacof's turn and it has not crashed; a ball has been turned and can hurt the boss.
    bool isActive = false;
    float accelerationY = 0;   // of Daham's ball
    float bounceVelocity = 0;  // with which that ball leaves the height it was thrown from
};

// A ledge that closes for good once it is stood on, and then turns the fireballs in the lane below it.
struct GateData {
    engine::Point position;  // the left end of its top edge
    engine::Size size;
    bool isStoodOn = false;
    bool isClosed = false;
};

// In the order in which the view is told of them.
using BattleRecordTypes = RecordList<BossData, AttackData, BlockData, GateData>;

struct BattleData {
    explicit BattleData(int id) : bossId(id), bossData(id) {}

    int bossId;
    BossData bossData;
    DataMatrix<AttackData> attacks;
    DataMatrix<BlockData> blocks;  // the floor and the walls
    DataMatrix<GateData> gates;
    bool isScrolling = false;
};
