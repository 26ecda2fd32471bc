/*
 * Holds the steps that the bosses' own logic is built from: the entrance, hovering, timed waits
 * and the balls. The entrance follows the manager's movie status from Entering through Waiting to
 * Finished; showEntrance moves or times the boss, then checkArrival and checkEndOfWait move the
 * status on. Some tests also change what they test, by fixing a height or clearing a timer, so the
 * order of conditions matters.
 */
#include "Classes/Game/Boss/Manager/BossLogic.h"

#include "Classes/Game/Logic/CollisionLogic.h"

using namespace BattleMetrics;

namespace {

void attach(BossManager* manager, const BossData& boss) { manager->setObject(boss); }

template <class Record>
void attach(BossManager* manager, DataMatrix<Record>& matrix) {
    forEachRecord(matrix, [&](const Record& record) { manager->setObject(record); });
}

bool isAt(const BossManager* manager, BattleStartingStatus status) {
    return manager->getMovieStatus() == static_cast<int>(status);
}

void moveOn(BossManager* manager, BattleStartingStatus status) {
    manager->setMovieStatus(static_cast<int>(status));
}

}  // namespace

void BossLogic::attachObjects(BossManager* manager) {
    // Overloading picks the attach for the single boss record or the one that walks a matrix.
    BattleRecordTypes::forEach(
        [&](const auto& type) { attach(manager, DataHandler::getDataSet(*manager->getObjects(), type)); });
}

std::array<GateData, LaneCount> BossLogic::gateColumn(float x) {
    std::array<GateData, LaneCount> column;
    // The lane + 1 puts each gate at the top of its lane: the gate of lane 0 is one LaneHeight
    // above the floor.
    for (int lane = 0; lane < LaneCount; ++lane)
        DataHandler::initObjectData(column[lane], {x, FloorTop + LaneHeight * (lane + 1)});
    return column;
}

void BossLogic::showEntrance(BossManager* manager, BossData& boss, float dt) {
    if (isAt(manager, BattleStartingStatus::Entering)) advance(boss, dt);
    if (isAt(manager, BattleStartingStatus::Waiting)) boss.timer += dt;
    manager->moveBoss(boss);
}

bool BossLogic::checkArrival(BossManager* manager, BossData& boss) {
    // Testing the status first keeps hasComeDown, which fixes the height and stops the boss, from
    // acting outside the entrance.
    if (!isAt(manager, BattleStartingStatus::Entering) || !hasComeDown(boss, boss.homePosition.y))
        return false;
    boss.timer = 0;
    moveOn(manager, BattleStartingStatus::Waiting);
    return true;
}

bool BossLogic::checkEndOfWait(BossManager* manager, BossData& boss, float duration) {
    if (!isAt(manager, BattleStartingStatus::Waiting) || !hasWaited(boss, duration)) return false;
    moveOn(manager, BattleStartingStatus::Finished);
    manager->setIsInMovie(false);
    return true;
}

void BossLogic::hover(BossData& boss, float reach, float speed, float dt) {
    advance(boss, dt);
    const float bottom = boss.homePosition.y - reach;
    const float top = boss.homePosition.y + reach;
    // An overshoot is cut off at the end of the range, so a long dt cannot carry the boss beyond
    // its reach.
    if (boss.position.y <= bottom) {
        boss.position.y = bottom;
        boss.velocity = {0, speed};
    } else if (boss.position.y >= top) {
        boss.position.y = top;
        boss.velocity = {0, -speed};
    }
}

bool BossLogic::hasWaited(BossData& boss, float duration) {
    if (boss.timer < duration) return false;
    // The excess is dropped: a wait of 2 that ends at 2.01 leaves 0, not 0.01.
    boss.timer = 0;
    return true;
}

AttackData BossLogic::makeBall(const BossData& boss) {
    AttackData ball;
    DataHandler::initObjectData(ball, boss.bossId, {boss.position.x - boss.size.width / 2, boss.position.y});
    ball.velocity = {-BallSpeed, 0};
    return ball;
}

bool BossLogic::ballHitsBoss(const AttackData& ball, const BossData& boss) {
    constexpr float HitDistance = 30;
    // Both limits are strict, so a ball exactly 30 away does not hit.
    return ball.isActive && ball.position.x > boss.position.x - boss.size.width &&
           ball.position.distanceTo(boss.position) < HitDistance;
}

bool BossLogic::ballKillsHero(const DataMatrix<AttackData>& balls, PlayerData& hero, engine::Point& damage) {
    for (const auto& [x, column] : balls) {
        for (const auto& [y, ball] : column) {
            // Spares distant balls the full test. With the hero at 100, 10 wide to the back and 10
            // to the front, a ball 20 wide is passed over beyond 140. One behind him is still
            // tested.
            const bool isFarAhead =
                ball.position.x - ball.size.width > hero.positionX + hero.backWidth + hero.frontWidth;
            if (!isFarAhead && CollisionLogic::checkPlayerCollision(ball, hero, damage)) return true;
        }
    }
    return false;
}
