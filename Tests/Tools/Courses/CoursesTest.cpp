// The proofs that the twelve courses can be won, and are fair.

#include <gmock/gmock.h>

#include <set>

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Tools/Courses/Course.h"
#include "Tools/Courses/Search.h"
#include "Tools/Courses/Surroundings.h"
#include "Tools/Courses/Timing.h"
#include "Tools/Courses/Widths.h"

namespace {

using Outcome = Replay::Outcome;

// Calls `visit` with every record but the goal.
void forEachObject(ObjectsData& objects, auto&& visit) {
    // The record passed in serves only to name its type. Records held by key are visited here
    // directly, the nested ones through forEachRecord, and the type that fills a single slot, the
    // goal, is passed over.
    RecordTypes::forEach([&]<class Record>(const Record&) {
        if constexpr (InSequence<Record>) {
            for (auto& [key, record] : objects.dataSet<Record>()) visit(record);
        } else if constexpr (!InSlot<Record>) {
            forEachRecord(objects.dataSet<Record>(), visit);
        }
    });
}

// Each test runs once for each stage number, with the course, its compiled stage and its touches
// loaded anew. A course that does not compile, or has no recording, throws here and fails its
// tests before they begin.
class EveryCourse : public testing::TestWithParam<int> {
protected:
    // Starts a new replay each time, so that one run does not carry over into the next.
    Outcome play(const Touches& presses) const { return StageReplay(stage).play(presses); }

    // One level piece of ground from `from` to `to`, and nothing else.
    void expectBareGround(float from, float to) {
        int grounds = 0;
        forEachObject(stage, [&]<class Record>(const Record& record) {
            const engine::Rect box = ObjectsHandler::getObjectRect(record);
            // An object that only touches an end of the range is outside it. Switchers are passed
            // over because the pipes themselves stand inside the range that is checked around
            // them.
            if (std::same_as<Record, SwitcherData> || box.maxX() <= from || box.minX() >= to) return;
            // A piece of ground must span the whole range by itself. Two that meet at 250 would
            // both fail for 0 to 500, as the hero would cross a seam there.
            EXPECT_TRUE((std::same_as<Record, GroundData>)&&box.minX() <= from && box.maxX() >= to)
                << "the object at " << box.minX() << " disturbs " << from << " to " << to;
            ++grounds;
        });
        // None at all means a hole, which the loop would pass over in silence.
        EXPECT_EQ(grounds, 1) << from << " to " << to;
    }

    // Must be declared before the stage and the touches, which are made from it in this order.
    const Course course{QUILLMOOR_ROOT, GetParam()};
    ObjectsData stage = course.stage().value();
    const Touches touches = course.touches().value();
};

// The end of a Range is left out, hence the 1 added to take in the last stage.
INSTANTIATE_TEST_SUITE_P(Stage, EveryCourse, testing::Range(1, StageCount + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryCourse, StageFileIsUpToDate) {
    // Compares the parsed values, so that a difference in spacing alone does not count.
    const JSONUtils json;
    EXPECT_TRUE(json.valueFromString(course.compile().value().text) ==
                json.valueFromString(engine::Files::read(course.stageFile()).value()))
        << "run Tools/make-courses.sh";
}

TEST_P(EveryCourse, RecordingWinsAtEveryWidth) {
    // A castle's run ends at the door to its boss, not at a goal that clears the stage.
    const Outcome win = isCastleStage(course.number) ? Outcome::Door : Outcome::Cleared;
    const Touches delayed = delayedForOddWidth(stage, touches);
    for (int width : WindowWidths) {
        // Set before play() makes its replay, so that the whole run has this width.
        engine::device.windowSize.width = width;
        EXPECT_EQ(play(width % 2 ? delayed : touches), win) << "at width " << width;
    }
}

// A window is at least 4:3 and at most 2.4:1, at 320 units high. In one of odd width the run-up to every pipe
// takes a tick more, which delays every touch after it.
TEST(Courses, RecordingsAreProvedFromTheNarrowestWindowToTheWidestAndInOneOfOddWidth) {
    // Whole-number division, as widths are whole units: 320 * 4 / 3 is 426, and 320 * 12 / 5 is
    // 768.
    EXPECT_EQ(WindowWidths.front(), 320 * 4 / 3);
    EXPECT_EQ(WindowWidths.back(), 320 * 12 / 5);
    EXPECT_TRUE(std::ranges::any_of(WindowWidths, [](int width) { return width % 2 == 1; }));
}

TEST_P(EveryCourse, EveryJumpMayBeEarlyOrLate) {
    const auto jumps = measureJumps(stage, touches, course.leeway());
    // Without a jump the loop below would check nothing and pass.
    EXPECT_FALSE(jumps.empty());
    for (const Jump& jump : jumps)
        EXPECT_EQ(std::min(jump.early, jump.late), course.leeway()) << "at x " << jump.x;
}

TEST_P(EveryCourse, NeitherIdlingNorASteadyRhythmWins) {
    EXPECT_EQ(play({}), Outcome::Killed);
    for (int period = 2; period <= 180; ++period) {
        // Three phases of each rhythm, so that a rhythm is not ruled out merely because it began
        // at a bad moment.
        for (int first : {0, period / 3, 2 * period / 3}) {
            StageReplay replay(stage);
            while (!replay.outcome()) {
                const int beat = replay.nextTick() % period;
                // Presses at `first` and lets go half a period later. With a period of 60 and a
                // first of 20, the presses come at ticks 20, 80 and 140, the releases at 50 and
                // 110. With a first of 40 the release wraps round to 10, so a release comes before
                // the first press.
                if (beat == first || beat == (first + period / 2) % period) replay.touch(beat == first);
                replay.playTick();
            }
            ASSERT_EQ(replay.outcome(), Outcome::Killed) << "every " << period << " ticks from " << first;
        }
    }
}

TEST_P(EveryCourse, WayThroughTheAirIsNeverNarrow) {
    StageReplay replay(stage);
    replay.play(touches, [&](int, const PlayerData& hero) {
        // Where the hero runs and jumps, low room is part of the course. The rule is for the other
        // ways to move, in which he steers through the air.
        if (hero.actionType == ActionType::SingleJump) return;
        EXPECT_GE(Surroundings(replay).openHeight(), 70) << "at x " << hero.positionX;
    });
}

TEST_P(EveryCourse, RecordingStandsOnEveryCarrierSliderAndRock) {
    // Starts with the x of each such object and loses those the hero stands on, so what is left
    // was never used. This rests on position.x staying the same in play, even for an object that
    // moves.
    std::set<float> unused;
    const auto forEachSpecial = [](ObjectsData& objects, auto&& visit) {
        forEachObject(objects, [&]<class Record>(const Record& record) {
            if constexpr (OneOf<Record, ConveyorData, LiftData, SliderData, RockData>) visit(record);
        });
    };
    forEachSpecial(stage, [&](const auto& record) { unused.insert(record.position.x); });

    StageReplay replay(stage);
    replay.play(touches, [&](int, const PlayerData&) {
        // Looks at the replay's own objects, as `stage` does not learn what happens in the run.
        forEachSpecial(*replay.run().getActiveObjects(), [&](const auto& record) {
            if (record.isStoodOn) unused.erase(record.position.x);
        });
    });
    EXPECT_THAT(unused, testing::IsEmpty());
}

// Only a slider can turn the hero, so only after one could a run go on for ever.
TEST_P(EveryCourse, HeroLeftAloneOnTheWayBackIsNotTrapped) {
    StageReplay replay(stage);
    replay.play(touches, [&](int tick, const PlayerData& hero) {
        // Each check plays a whole run to its end, so only every tenth tick on the way back is
        // tried.
        if (hero.direction > 0 || tick % 10 != 0) return;
        // A copy plays on without touches, so the recording goes on undisturbed. A hero who is
        // trapped would not be killed, and the run would end in another outcome.
        EXPECT_EQ(StageReplay(replay).play({}), Outcome::Killed) << "at x " << hero.positionX;
    });
}

TEST_P(EveryCourse, LeavesRoomForTheMovies) {
    EXPECT_TRUE(stage.switchers.at(0).isStart);
    EXPECT_EQ(stage.grounds.at(0).size.height, 76);
    expectBareGround(0, 500);
    int previous = 0;
    for (const auto& [x, switcher] : stage.switchers) {
        if (switcher.isStart) continue;
        // Measures from the pipes before, or from 0 for the first. Pipes at 1000 and 1950 give
        // 1000 and 950, which both pass. It relies on the switchers coming in order of x.
        EXPECT_GE(x - std::exchange(previous, x), 900);
        // On plain ground the hero moves 2 units a tick from x -8, so an even x is one he stands
        // on exactly.
        EXPECT_EQ(x % 2, 0);
        // In the widest window the view stops so early that enemies nearer than this are harmless.
        expectBareGround(x - 420, x + 250);
    }
    // The goal is not among the objects visited, so it does not disturb its own surroundings.
    expectBareGround(stage.goal.position.x - 450, stage.goal.position.x + 120);
}

TEST(Courses, TogetherUseEverythingTheGameHas) {
    // Holds the goal from the start, because forEachObject does not visit it. It is one of the 19
    // types expected below.
    std::set<ObjectsMapKeys> types{ObjectsMapKeys::Goal};
    // The type is kept with the number, so that a jumping bomb and a moving fire, both 1, stay
    // apart.
    std::set<std::pair<ObjectsMapKeys, int>> variants;
    std::set<int> backgrounds;
    for (int number = 1; number <= StageCount; ++number) {
        ObjectsData stage = Course(QUILLMOOR_ROOT, number).stage().value();
        forEachObject(stage, [&]<class Record>(const Record& record) {
            const auto note = [&](auto variant) {
                variants.emplace(Record::Type, static_cast<int>(variant));
            };
            types.insert(Record::Type);
            if constexpr (std::same_as<Record, GhostData>) note(record.kind);
            if constexpr (std::same_as<Record, BombData>) note(record.isJumping);
            if constexpr (std::same_as<Record, FireData>) note(record.isMoving);
            if constexpr (std::same_as<Record, RockData>) note(record.isGrowing);
            if constexpr (std::same_as<Record, SwitcherData>) {
                note(record.actionType);
                backgrounds.insert(record.backgroundType);
            }
        });
    }
    EXPECT_EQ(types.size(), 19u);
    // Six kinds of ghost, two each of bomb, fire and rock, and three ways to move.
    EXPECT_EQ(variants.size(), 6u + 2 + 2 + 2 + 3);
    EXPECT_THAT(backgrounds, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

}  // namespace
