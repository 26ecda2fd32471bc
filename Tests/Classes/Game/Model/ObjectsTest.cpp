/*
 * Checks the game's data apart from play: the sets that hold records by key, the box found from an
 * object's identifier, the places of pipes and goal, the cursors that name the next object of a
 * type, and the saved best reach. The functions are called directly on small hand-made data, so no
 * run is needed. A cursor holds a key, with -1 when nothing is left to come.
 */
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/Game/Model/DataHandlerCursors.h"
#include "Tests/Support/LogRecord.h"
#include "Tools/Fixtures/StageBuilder.h"

using engine::Point;
using engine::Rect;

namespace {

TEST(DataSets, TheFirstRecordUnderAKeyStaysAndAnEmptiedColumnGoes) {
    ObjectsData objects;
    DataHandler::insert(objects, BlockData{{}, 1}, 300, 80);
    DataHandler::insert(objects, BlockData{{}, 2}, 300, 80);
    // Neither pair of keys exists, and a miss must leave the set alone. The empty BlockData just
    // picks the type.
    DataHandler::erase(objects, BlockData(), 300, 999);
    DataHandler::erase(objects, BlockData(), 301, 80);
    EXPECT_EQ(objects.blocks.at(300).at(80).columns, 1);

    // This was the last record in column 300, so the column has to go with it for the set to be
    // empty.
    DataHandler::erase(objects, BlockData(), 300, 80);
    EXPECT_TRUE(objects.blocks.empty());
}

TEST(DataSets, StayInTheOrderOfTheirKeysWhateverOrderTheyAreFilledIn) {
    // Marks a record by its x, so that two records put under one key can be told apart.
    const auto at = []<class Record>(float x, Record record) {
        record.position.x = x;
        return record;
    };
    const auto keysOf = [](const auto& set) {
        std::vector<int> keys;
        for (const auto& [key, record] : set) keys.push_back(key);
        return keys;
    };
    using testing::ElementsAre;

    DataSequence<GroundData> grounds;
    for (const int key : {500, -20, 300, 900, 0, 300, 700})
        DataHandler::insert(grounds, at(key, GroundData()), key);
    DataHandler::erase(grounds, 900);
    DataHandler::erase(grounds, 301);
    EXPECT_THAT(keysOf(grounds), ElementsAre(-20, 0, 300, 500, 700));
    EXPECT_EQ(grounds.lower_bound(300)->first, 300);
    EXPECT_EQ(grounds.upper_bound(300)->first, 500);
    EXPECT_EQ(grounds.lower_bound(701), grounds.end());
    EXPECT_EQ(findRecord(grounds, 500)->position.x, 500);
    EXPECT_EQ(findRecord(grounds, 501), nullptr);
    EXPECT_THROW(grounds.at(1), std::out_of_range);

    // As a file reads them: of two under one key, the one read first stays.
    const DataSequence<RockData> rocks(
        {{40, at(1, RockData())}, {-5, at(2, RockData())}, {40, at(3, RockData())}});
    EXPECT_THAT(keysOf(rocks), ElementsAre(-5, 40));
    // The x of 1 belongs to the record read first. Sorting must keep the order of equal keys, or
    // the one marked 3 could take its place.
    EXPECT_EQ(rocks.at(40).position.x, 1);
}

TEST(ObjectGeometry, AnIdentifierGivesTheBoxOfItsObject) {
    const ObjectsData stage = StageBuilder()
                                  .ground(5, 480)
                                  .add(BlockData{{100, 40}, 3, 2})
                                  .add(TriangleData{{200, 60}, true, 4})
                                  .add(TriangleData{{200, 90}, true, -2})
                                  .ghost({300, 150}, GhostKind::RingOf16)
                                  .add(FireData{{400, 40}, 5})
                                  .goal(1000)
                                  .pipes(2000, ActionType::Fly);
    using enum ObjectsMapKeys;
    // Some sizes follow from counts: 3 by 2 blocks of 20 give 60 by 40; four triangles of 22 give
    // 88 and begin half a triangle left of 200; a count of -2 gives a width of 0, not a negative
    // one. The 77 is ignored, as a ground has a single key. No block is at row 41, so the box is
    // empty.
    const std::pair<ObjectIdentifier, Rect> cases[] = {
        {{Ground, 5, 77}, {{5, 40}, {480, 76}}},
        {{Block, 100, 40}, {{100, 40}, {60, 40}}},
        {{Triangle, 200, 60}, {{189, 50.5}, {88, 19}}},
        {{Triangle, 200, 90}, {{189, 80.5}, {0, 19}}},
        {{Ghost, 300, 150}, {{119.5, -30}, {361, 360}}},
        {{Fire, 400, 40}, {{394, 40}, {12, 75}}},
        {{Goal}, {{991.5, 25.5}, {17, 173}}},
        {{Switcher, 2000}, {{2000, 40}, {273, 280}}},
        {{Block, 100, 41}, {}},
    };
    for (const auto& [identifier, rect] : cases) {
        EXPECT_EQ(ObjectsHandler::getRectWithIdentifier(stage, identifier), rect) << identifier.key;
    }

    // Made after the cases above, so the one error it holds comes from the unknown type.
    LogRecord log;
    EXPECT_EQ(ObjectsHandler::getRectWithIdentifier(stage, {ObjectsMapKeys{9}}), Rect());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("something is wrong")));
}

TEST(Placement, PipesAndTheGoalStandOnTheirGround) {
    GroundData ground;
    DataHandler::initObjectDataAsSwitcher(ground, {1000.5, 140});
    SwitcherData switcher;
    DataHandler::initObjectDataWithGround(switcher, ground);
    GoalData goal;
    DataHandler::initObjectDataWithGround(goal, ground);

    // The entrance is 194 units along from 1000.5 and the goal 240. Both stand 4 below the 140
    // given, as the hero does on the ground.
    EXPECT_EQ(switcher.entrance, (Point{1194.5, 136}));
    EXPECT_FALSE(switcher.isStart);
    EXPECT_EQ(goal.position, (Point{1240.5, 136}));
    // The key is the ground's x with its fraction cut off.
    EXPECT_EQ(goal.groundKey, 1000);
}

TEST(Cursors, EveryTypeHasItsOwn) {
    UserObjectsData cursors;
    // Numbers that name no type are written too and must be dropped. If two types shared a cursor,
    // it would hold the later number and the check below would fail for the earlier type.
    for (int id = -1; id <= 106; ++id) DataHandler::setUserObject(cursors, ObjectsMapKeys{id}, id);
    RecordTypes::forEach([&](const auto& tag) {
        EXPECT_EQ(DataHandler::getUserObject(cursors, tag.Type), static_cast<int>(tag.Type));
    });
    EXPECT_EQ(DataHandler::getUserObject(cursors, ObjectsMapKeys{9}), 0);
}

TEST(Cursors, StartAtWhatReachesTheGivenX) {
    ObjectsData stage = StageBuilder().ground(0, 480).add(BarData{{100, 0}}).add(BarData{{300, 0}});
    // A column without records, which has to be skipped although its key comes first.
    stage.bars[50] = {};
    EXPECT_EQ(DataHandler::getFirstKey(stage.bars), 100);
    EXPECT_EQ(DataHandler::getFirstKey(stage.rocks), -1);
    // A ground counts until x is past its end: at 480 it is still taken, at 481 nothing is left. A
    // bar counts by its key, so at 101 the one at 100 is passed over and 300 comes next.
    for (const auto [x, ground, bar] :
         {std::array{100, 0, 100}, {101, 0, 300}, {480, 0, -1}, {481, -1, -1}}) {
        UserObjectsData next;
        DataHandler::initObjectsDataFromMiddle(stage, next, x);
        EXPECT_EQ(next.grounds, ground) << x;
        EXPECT_EQ(next.bars, bar) << x;
    }
}

TEST(BestReach, IsOnlyEverRaised) {
    PrivateUserDefault::setBestRecord(24, 350);
    // The x is compared with its fraction but stored without it: 350.5 beats the saved 350, and
    // 351.9 is kept as 351. An equal x is no raise.
    for (const auto& [x, isSaved] :
         {std::pair{350.f, false}, {350.5f, true}, {351.9f, true}, {120.f, false}}) {
        EXPECT_EQ(DataHandler::saveBestRecord({4, _GameMode::ModeBoss}, {.positionX = x}), isSaved) << x;
    }
    EXPECT_EQ(PrivateUserDefault::getBestRecord(24), 351);
}

}  // namespace
