/*
 * Runs the search, the timing, the audit and the measure of fairness on stages small enough to
 * work out by hand, and on the real bosses. The stages come from courseWith, whose lines fill or
 * leave open a hole from 300 to 600. The exact ticks expected here change with the hero's movement
 * or a boss's attacks.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "Engine/Core/Random.h"
#include "Tools/Courses/Audit.h"
#include "Tools/Courses/BattleFairness.h"
#include "Tools/Courses/CourseParser.h"
#include "Tools/Courses/Search.h"
#include "Tools/Courses/Timing.h"
#include "Tools/Replay/BossReplay.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A short course with ground up to 300 and from 600 on, and these lines between.
ObjectsData courseWith(const std::string& lines) {
    // Lines that do not parse make value() throw, which fails the test that gave them.
    return parseCourse("start jump day\nground 0 0 300\n" + lines + "\nground 600 0 900\ngoal 1200 0", "", 1)
        .value();
}

TEST(CourseTools, RecordingIsOneJumpInTheMiddleOfItsWindow) {
    const ObjectsData stage = courseWith("ground 300 0 300\ntriangles 400 0 1");
    Attempt attempt = search(StageReplay(stage), Person);
    ASSERT_TRUE(attempt.hasWon);

    // Moves the touches in place. The search may press anywhere in the window that wins, so equal
    // room on both sides comes from this step.
    centreJumps(stage, attempt.touches, 20);

    const auto jumps = measureJumps(stage, attempt.touches, 20);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].early, 11);
    EXPECT_EQ(jumps[0].late, 11);
}

// The third boss's lanes come at random, so that another seed is another fight with its own win.
TEST(CourseTools, FairnessFindsAWinAgainstEachBossAndItsNarrowestPressWindow) {
    const Touches recording = readTouches(QUILLMOOR_ROOT "/Assets/Courses/boss-3.touches").value();
    std::vector<int> firstWin;
    for (const auto& [boss, seed, ticks] : {std::tuple{1, 1u, 8}, {2, 1u, 10}, {3, 1u, 10}, {3, 40u, 10}}) {
        const BattleFairness fairness = measureFairness(boss, seed, recording);
        EXPECT_EQ(fairness.narrowest, ticks) << "boss " << boss << ", seed " << seed;
        // The boss draws from the shared random numbers, so the replay needs the seed again to
        // meet the fight that these presses were found for.
        engine::Random::seed(seed);
        EXPECT_EQ(BossReplay(boss).play(touchesOf(fairness.presses)), Replay::Outcome::Won)
            << "boss " << boss << ", seed " << seed;
        // The row with seed 1 must stay ahead of the one with seed 40, which is compared with what
        // is kept here.
        if (boss == 3 && seed == 1) firstWin = fairness.presses;
        if (boss == 3 && seed != 1) {
            EXPECT_NE(fairness.presses, firstWin);
        }
    }
}

TEST(CourseTools, AuditFindsNeedlessCarriersAndTraps) {
    EXPECT_THAT(audit(courseWith("lift 300 0 260 0"), {}), ElementsAre());
    // The bar covers 380 to 520, which leaves two holes of 80 in place of one of 300. The hero can
    // jump both, so he can do without the lift.
    EXPECT_THAT(audit(courseWith("lift 300 0 260 0\nbar 380 0 140"), {}),
                ElementsAre("the lift at 300 is not needed"));
    EXPECT_THAT(audit(courseWith("bar 300 0 100\nslider 400 0 10\nceiling 600 -20 1"), {}),
                ElementsAre(HasSubstr("trapped")));
}

TEST(CourseTools, AuditCountsWhatItLooksAt) {
    // The two springs share x 350 and count as one, and the rock that shrinks is not counted.
    EXPECT_EQ(
        auditScope(courseWith("spring 350 0\nspring 350 60\nrock 400 0 60 grows\nrock 480 0 60 shrinks\n"
                              "lift 300 0 260 0\nslider 400 0 10\nconveyor 450 0")),
        "1 spring, 1 conveyor, 1 lift, 1 growing rock and 1 slider");
}

}  // namespace
