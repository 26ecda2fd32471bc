/*
 * Fills in the starting records of a battle: the boss above the window, the floor, and then what
 * the particular boss needs, which is side walls, orbiting attacks or a first column of gates. The
 * overloads of initObjectData build on one another, the one for the whole battle calling those for
 * its parts. The getDataSet overloads at the end give access to the stored records by their type.
 */
#include <cmath>

#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Boss/Manager/BossJacofLogic.h"
#include "Classes/Game/Boss/Manager/BossLogic.h"
#include "Classes/Game/Model/DataHandler.h"

using engine::Point;
using engine::Size;
using engine::toInt;
using namespace BattleMetrics;

namespace {

// Rounds up, so that a length which is no whole number of cells is still covered to its end.
int cellsToCover(float length) { return toInt(std::ceil(length / CellSize)); }

void addMiniJacofs(BattleData& battle) {
    for (const int index : {0, 1}) {
        AttackData mini;
        // The two start at 0 and 180 degrees, on opposite sides of the orbit, and only the first
        // is active.
        mini.angle = 180.f * index;
        mini.isActive = index == 0;
        const Point start = BossJacofLogic::pointOnOrbit(battle.bossData.homePosition, mini.angle);
        DataHandler::initObjectData(mini, BossId::Jacof, start);
        // Both go into row 0, under 0 and 1, which is the row that the collision test for Jacof
        // reads.
        DataHandler::insert(battle.attacks, mini, 0, index);
    }
}

}  // namespace

// The order matters: isScrolling must be set before the floor is laid, because it decides whether
// walls are added, and the boss must have his home before the mini-Jacofs are placed around it.
bool DataHandler::initObjectData(BattleData& battle, int bossId, Size window) {
    battle.bossId = bossId;
    battle.isScrolling = bossId == BossId::Frappi;
    initObjectData(battle.bossData, bossId, window);
    initFloorsData(battle, window);
    if (bossId == BossId::Jacof) addMiniJacofs(battle);
    if (bossId == BossId::Frappi) {
        // The first column stands at the window's right edge. It has to exist, since later columns
        // are placed by the last gate found.
        for (const GateData& gate : BossLogic::gateColumn(window.width))
            BossLogic::insert(battle.gates, gate);
    }
    return true;
}

void DataHandler::initObjectData(BossData& boss, int bossId, Size window) {
    // The speed is given as a positive number and turned downwards, because the boss comes in from
    // above.
    const auto enter = [&](Size size, float homeY, float speed) {
        boss.size = size;
        boss.homePosition.y = homeY;
        boss.velocity = {0, -speed};
    };
    switch (bossId) {
        case BossId::Jacof: enter({43, 37}, window.height - 43, 100); break;
        case BossId::Daham: enter({40, 30}, FloorTop + 15, 480); break;
        case BossId::Frappi: enter({49, 46}, window.height - 46, 100); break;
    }
    boss.bossId = bossId;
    boss.hitPoints = BossData::FullHitPoints;
    boss.homePosition.x = window.width - StageMetrics::HeroScreenX;
    // He starts straight above his home, by his own height over the window's top. In a window 320
    // high, Jacof starts at 357 and has his home at 277.
    boss.position = {boss.homePosition.x, window.height + boss.size.height};
}

// The type is a boss's id. With any other value the size is left as it was.
void DataHandler::initObjectData(AttackData& attack, int type, Point point) {
    attack.type = type;
    attack.keyPosition = attack.position = point;
    if (type == BossId::Jacof) attack.size = {22, 22};
    if (type == BossId::Daham || type == BossId::Frappi) attack.size = {20, 20};
}

void DataHandler::initObjectData(GateData& gate, Point point) {
    gate.position = point;
    gate.size = {GateWidth, 1};
}

bool DataHandler::initFloorsData(BattleData& battle, Size window) {
    const BlockData floor{.position = {0, StageMetrics::FloorY},
                          .columns = cellsToCover(window.width),
                          .rows = cellsToCover(FloorTop - StageMetrics::FloorY)};
    BossLogic::insert(battle.blocks, floor);
    // A scrolling battle has no walls, as its floor and gates move through the field.
    if (battle.isScrolling) return true;

    // The right wall is placed by the floor's size and not the window's, because the floor is
    // rounded up to whole cells and may be the wider.
    for (const float x : {0.f, getObjectsSize(floor).width - WallWidth}) {
        BossLogic::insert(battle.blocks, BlockData{.position = {x, FloorTop},
                                                   .columns = cellsToCover(WallWidth),
                                                   .rows = cellsToCover(window.height - FloorTop)});
    }
    return true;
}

// The second argument is not read: its type alone picks the overload, so that templates can ask
// for the set that a record belongs to.
BossData& DataHandler::getDataSet(BattleData& battle, const BossData&) { return battle.bossData; }
DataMatrix<AttackData>& DataHandler::getDataSet(BattleData& battle, const AttackData&) {
    return battle.attacks;
}
DataMatrix<BlockData>& DataHandler::getDataSet(BattleData& battle, const BlockData&) { return battle.blocks; }
DataMatrix<GateData>& DataHandler::getDataSet(BattleData& battle, const GateData&) { return battle.gates; }
