/*
 * Parses short course texts and checks either the stage that comes of them or the error that is
 * logged. The texts mostly begin with Opening, so that a test adds just the lines it is about. One
 * test goes on to play the parsed stage, as where a moving fire is depends on when the hero comes.
 */
#include "Tools/Courses/CourseParser.h"

#include <gmock/gmock.h>

#include "Tests/Support/LogRecord.h"
#include "Tools/Replay/StageReplay.h"

namespace {

const std::string Opening = "start jump day\npassage 1000  # a comment\n\nground 0 0 1000\n";

TEST(CourseParser, PassagesFollowEachOtherAndLevelGroundIsJoined) {
    // The second passage begins at x 1000, so its ground from 0 to 200 carries on the first piece:
    // 1000 + 200 = 1200 wide. The next piece is 20 higher, so it stays apart under the key 1200,
    // and is 76 + 20 = 96 high.
    const auto stage =
        parseCourse(Opening + "passage 700\nground 0 0 200\nground 200 20 500\ndoor 600 20", "", 4);

    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->grounds.size(), 2u);
    EXPECT_EQ(stage->grounds.at(0).size, (engine::Size{1200, 76}));
    EXPECT_EQ(stage->grounds.at(1200).size, (engine::Size{500, 96}));
    EXPECT_EQ(stage->goal.position, (engine::Point{1600, 132}));
    EXPECT_EQ(stage->goal.groundKey, 1200);
    EXPECT_TRUE(stage->hasBoss);
}

TEST(CourseParser, MovingFireIsWhereTheCourseSaysWhenTheHeroGetsThere) {
    // Level ground is at y 112, so a height of 85 in the course is a y of 112 + 85 = 197.
    for (auto [line, y, isRising] : {std::tuple{"fire 1500 85 4 rising", 197, true},
                                     {"fire 1500 90 4 falling", 202, false},
                                     {"fire 1500 40 7 falling", 152, false}}) {
        const auto stage = parseCourse(Opening + line + "\nground 1000 0 2000\ngoal 2500 0", "", 1);
        ASSERT_TRUE(stage) << line;
        ObjectsData loaded = *stage;
        forEachRecord(loaded.fires, [](FireData& fire) { DataHandler::initBufferData(fire); });
        StageReplay replay(loaded);
        replay.playUntil({}, [&] { return replay.hero().positionX >= 1500; });

        const FireData& fire = replay.run().getActiveObjects()->fires.at(1500).begin()->second;
        EXPECT_NEAR(fire.currentY, y, 6) << line;
        EXPECT_EQ(fire.velocityY > 0, isRising) << line;
    }
}

TEST(CourseParser, BadLineIsAnsweredWithItsFileNumberAndReason) {
    // The ground at -80 would be 76 - 80 = -4 high. The goal at 500 is refused because the ground
    // there is at 0, not at 20. A missing goal shows only at the end, so its error bears the
    // number of the last line.
    const std::pair<const char*, const char*> cases[]{
        {"dragon 10 0", "there is no object called \"dragon\""},
        {"bar 10 0", "expected a width"},
        {"bar 10 high 40", "expected a height, not \"high\""},
        {"bar 99999999999 0 40", "expected an x, not \"99999999999\""},
        {"lift 10 0 0 0", "expected a run above 0, not \"0\""},
        {"block 10 0 1001 1", "expected a count of columns up to 1000, not \"1001\""},
        {"spike 10 0 5", "expected the end of the line, not \"5\""},
        {"rock 10 0 40 melts", "expected grows or shrinks, not \"melts\""},
        {"ground 0 20 40", "there is one of these here already"},
        {"ground 2000 -80 40", "this is below the floor line"},
        {"spike -5 0", "this is before the start"},
        {"goal 500 20", "there is no ground here to stand on"},
        {"fire 900 0 4 falling",
         "a column of this length is never there, going that way, when the hero comes"},
        {"spike 10 0", "the course has no goal or door"},
    };
    for (auto [line, reason] : cases) {
        LogRecord log;
        EXPECT_FALSE(parseCourse(Opening + line, "some.course", 1)) << line;
        EXPECT_THAT(log.errors, testing::ElementsAre(std::string("some.course:5: ") + reason));
    }
}

// The pipes at 0 name a way to move and a background just as a start does, but do not stand in for
// one.
TEST(CourseParser, PipesAreNoStart) {
    LogRecord log;
    EXPECT_FALSE(parseCourse("ground 0 0 2000\npipes 0 0 jump day\ngoal 1500 0", "some.course", 1));
    EXPECT_THAT(log.errors, testing::ElementsAre("some.course:3: the course has no start"));
}

}  // namespace
