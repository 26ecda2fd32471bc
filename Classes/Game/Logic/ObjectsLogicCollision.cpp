/*
 * Tests the hero against the on-screen objects, platforms before enemies, through one
 * CollisionPass whose references the tests share. The walks go left to right in key order and
 * break off at the first key too far right to matter. A landing changes the hero on the way, so
 * later tests see his new state, and the first kill ends the pass.
 */
#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"

namespace {

using Platforms =
    RecordList<GroundData, BarData, ScaffoldData, BlockData, RockData, ConveyorData, SliderData, LiftData>;
using Enemies = RecordList<TriangleData, SpikeData, BombData, GhostData, FireData, MissileData>;

// One update's tests. Each function is true when the hero has been killed.
struct CollisionPass {
    DataManager& run;
    PlayerData& hero;
    const PlayerData& previous;
    engine::Point& damage;

    // A landing widens the hero, so his front is read anew for every key.
    template <class Entry>
    bool checkPlatforms(SortedMap<Entry>& set) const {
        for (auto& [key, entry] : set) {
            if (key > hero.frontX()) break;
            if (checkEntry(entry)) return true;
        }
        return false;
    }

    bool checkEntry(InSequence auto& floorPiece) const { return checkPlatform(floorPiece); }

    template <class Record>
    bool checkEntry(SortedMap<Record>& column) const {
        for (auto& [subKey, box] : column) {
            if (!isLeftBehind(box) && checkPlatform(box)) return true;
        }
        return false;
    }

    // Measured from where the hero's back was before, so a box he was still over then gets its
    // test. With his back at 132, a box from 100 to 130 is skipped and one from 100 to 140 is
    // tested. A carrier counts from its current x, not from where it was placed.
    template <class Record>
    bool isLeftBehind(const Record& box) const {
        float x = box.position.x;
        if constexpr (Carrier<Record>) x = box.currentX;
        return x + DataHandler::getObjectsSize(box).width < previous.positionX - hero.backWidth;
    }

    template <class Record>
    bool checkPlatform(Record& platform) const {
        constexpr bool ReportsOnlyArrival = InSequence<Record> || Carrier<Record>;
        // Read before the test, which can change isStoodOn. Floor pieces and carriers thus call
        // back only on arrival, other platforms on each update he stands on them, and a kill is
        // reported either way.
        const bool isReported = ReportsOnlyArrival && platform.isStoodOn;
        const bool isKilled = CollisionLogic::checkPlayerCollision(platform, hero, previous, damage);
        if (isKilled || (platform.isStoodOn && !isReported))
            run.onObjectCollisionCallback(platform, !isKilled);
        return isKilled;
    }

    template <class Record>
    bool checkEnemies(DataMatrix<Record>& matrix) const {
        constexpr float Reach = 320;  // from the screen's left edge to where an enemy was placed
        for (auto& [key, column] : matrix) {
            // Keys ascend, so the rest are further off still. With 1000 scrolled, enemies placed
            // up to 1320 are tested, wherever they have moved since.
            if (key > run.getScrolled() + Reach) break;
            for (auto& [subKey, enemy] : column) {
                if (!CollisionLogic::checkPlayerCollision(enemy, hero, damage)) continue;
                run.onObjectCollisionCallback(enemy);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

bool ObjectsLogic::checkCollision(DataManager* run, ObjectsData& onScreen, PlayerData& hero,
                                  const PlayerData& previous, engine::Point& damage) {
    const CollisionPass pass{*run, hero, previous, damage};
    return Platforms::any([&](const auto& tag) {
               return pass.checkPlatforms(ObjectsHandler::getDataSet(onScreen, tag));
           }) ||
           Enemies::any(
               [&](const auto& tag) { return pass.checkEnemies(ObjectsHandler::getDataSet(onScreen, tag)); });
}
