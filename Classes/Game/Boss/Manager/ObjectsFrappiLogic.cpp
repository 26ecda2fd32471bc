/*
 * Keeps the floor and gates of the scrolling battle going by adding new ones after the last record
 * and removing those that have passed the limit on the left. Both work from what is already
 * stored, so the battle's setup must supply the first floor block and gates. The collision check
 * lets gates carry the hero first and then tests him against the fireballs.
 */
#include "Classes/Game/Boss/Manager/ObjectsFrappiLogic.h"

#include "Classes/Game/Boss/Manager/BossLogic.h"
#include "Classes/Game/Logic/CollisionLogic.h"

using engine::Point;

namespace {

float rightEdgeOf(const BlockData& block) {
    return block.position.x + DataHandler::getObjectsSize(block).width;
}
float rightEdgeOf(const GateData& gate) { return gate.position.x + gate.size.width; }
// A fireball's position is the middle of its width, whereas a block's or a gate's is its left
// edge.
float rightEdgeOf(const AttackData& fireball) { return fireball.position.x + fireball.size.width / 2; }

}  // namespace

void ObjectsFrappiLogic::checkAddObjects(BossManager* manager, float limit) {
    BattleData& battle = *manager->getObjects();
    checkAddObjectsImpl(manager, battle.blocks, limit);
    checkAddObjectsImpl(manager, battle.gates, limit);
}

void ObjectsFrappiLogic::checkAddObjectsImpl(BossManager* manager, DataMatrix<BlockData>& blocks,
                                             float limit) {
    const BlockData* last = lastRecord(blocks);
    // With no block there is nothing to copy or to continue from, so an empty set stays empty.
    if (!last || rightEdgeOf(*last) > limit) return;
    BlockData next = *last;
    // The copy keeps the height and the cell counts, and begins where the last block ends, leaving
    // no gap. A block at 0 that is 500 wide is followed by one at 500.
    next.position.x = rightEdgeOf(*last);
    BossLogic::addObject(manager, blocks, next);
}

void ObjectsFrappiLogic::checkAddObjectsImpl(BossManager* manager, DataMatrix<GateData>& gates, float limit) {
    constexpr float ColumnSpacing = 60;
    const GateData* last = lastRecord(gates);
    if (!last || rightEdgeOf(*last) > limit) return;
    // The spacing runs from left edge to left edge: after a gate at 300 the next column is asked
    // for at 360. That is worked out once, before the loop inserts anything, so the new gates
    // don't shift it.
    for (const GateData& gate : BossLogic::gateColumn(last->position.x + ColumnSpacing))
        BossLogic::addObject(manager, gates, gate);
}

void ObjectsFrappiLogic::checkRemoveObjects(BossManager* manager, float limit) {
    BattleData& battle = *manager->getObjects();
    checkRemoveObjectsImpl(manager, battle.blocks, limit);
    checkRemoveObjectsImpl(manager, battle.gates, limit);
    checkRemoveObjectsImpl(manager, battle.attacks, limit);
}

template <class Record>
void ObjectsFrappiLogic::checkRemoveObjectsImpl(BossManager* manager, DataMatrix<Record>& matrix,
                                                float limit) {
    const Record* first = firstRecord(matrix);
    // At most one record of a set goes in a call, so a column of several gates takes several calls
    // to clear.
    if (first && rightEdgeOf(*first) <= limit) BossLogic::removeObject(manager, matrix, *first);
}

bool ObjectsFrappiLogic::checkCollision(BossManager* manager, PlayerData& hero, const PlayerData& previous,
                                        Point& damage) {
    BattleData& battle = *manager->getObjects();
    // Gates come first because landing changes the hero's height, and the fireballs are then
    // tested against where he stands.
    checkCollisionImpl(manager, battle.gates, hero, previous, damage);
    return checkCollisionImpl(battle.attacks, hero, damage);
}

void ObjectsFrappiLogic::checkCollisionImpl(BossManager* manager, DataMatrix<GateData>& gates,
                                            PlayerData& hero, const PlayerData& previous, Point& damage) {
    // The strip runs from his back at the previous position to his front at the new one, so that a
    // gate he passed over in between is tested too. From 100 with a back width of 8, it begins at
    // 92.
    const float left = previous.positionX - hero.backWidth;
    const float right = hero.frontX();
    for (auto& [x, column] : gates) {
        // Stopping here relies on the columns coming in ascending order of x.
        if (x > right) break;
        for (auto& [y, gate] : column) {
            if (rightEdgeOf(gate) < left) continue;
            CollisionLogic::checkPlayerCollision(gate, hero, previous, damage);
            // Each gate tested is reported, landed on or not, and the flag tells which.
            manager->onObjectCollisionCallback(gate, gate.isStoodOn);
        }
    }
}

bool ObjectsFrappiLogic::checkCollisionImpl(const DataMatrix<AttackData>& fireballs, PlayerData& hero,
                                            Point& damage) {
    return BossLogic::ballKillsHero(fireballs, hero, damage);
}
