/*
 * Plays the scripted sequences at the goal, the boss door and the pipes. A movie goes through
 * steps: some end as updates move the hero, others wait for a report that a view has finished
 * showing them. WatchedRun's play sees a movie through to its outcome, while xOnReaching updates
 * without replying, so a test can halt at a step and send the reports itself, in or out of turn.
 * The fixture sets the window width before a run is made.
 */
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Core/Device.h"
#include "Tests/Classes/Game/Manager/WatchedRun.h"
#include "Tests/Support/LogRecord.h"

using testing::ElementsAre;
using Outcome = Replay::Outcome;

namespace {

struct Movies : testing::Test {
    Movies() { engine::device.windowSize.width = 480; }

    // Updates without replying, and gives the hero's x once the movie is in that status.
    static float xOnReaching(WatchedRun& watched, MovieType movie, auto status) {
        DataManager& run = watched.run();
        // Looks before it updates, so a step already reached returns at once. The status is a bare
        // number that does not tell which movie it belongs to, hence the check of the type. After
        // MaxUpdates without the step the result is -1.
        for (int i = 0; i < Replay::MaxUpdates; ++i) {
            if (run.getIsInMovie() && run.getMovieType() == movie &&
                run.getMovieStatus() == static_cast<int>(status))
                return watched.hero().positionX;
            run.update(Replay::StepTime);
        }
        return -1;
    }

    StageBuilder course = StageBuilder().ground(0, 6000).goal(5000);
};

TEST_F(Movies, TheGoalSequenceStopsTheViewAndEndsOnlyAfterThePose) {
    using enum EndingMovieStatus;
    WatchedRun run(course);
    EXPECT_EQ(xOnReaching(run, MovieType::Ending, Approach), 4696);
    EXPECT_EQ(xOnReaching(run, MovieType::Ending, Landing), 4758);
    EXPECT_FALSE(run.run().getIsTouchEnabled());
    EXPECT_FLOAT_EQ(xOnReaching(run, MovieType::Ending, Darkening), 5025.7f);
    EXPECT_NEAR(run.run().getTimer(), 3.5, 0.012);
    // The view has stayed where it was when the approach began: 4696 - 106 = 4590.
    EXPECT_EQ(run.run().getScrolled(), 4590);
    EXPECT_GE(run.percentage, 100);

    // A report counts when it names the current step. The pose is reported too early here, and the
    // second Darkening comes when the movie is already at the pose, so neither ends the run.
    run.run().updateEndingStatus(GoalPose);
    run.run().updateEndingStatus(Darkening);
    run.run().updateEndingStatus(Darkening);
    EXPECT_FALSE(run.outcome());
    run.run().updateEndingStatus(GoalPose);
    EXPECT_EQ(run.outcome(), Outcome::Cleared);
}

TEST_F(Movies, AHeroWithNothingToLandOnBeforeTheGoalDies) {
    // The ground stops at 4750, just short of 4758, where the landing began in the test above.
    WatchedRun run(StageBuilder().ground(0, 4750).goal(5000));
    EXPECT_EQ(run.play({}), Outcome::Killed);
    EXPECT_EQ(run.run().getMovieStatus(), static_cast<int>(EndingMovieStatus::Landing));
}

TEST_F(Movies, ABossStageEndsAtTheDoorAndEnemiesBeforeItAreHarmless) {
    // add hands back the builder itself, so the flag is set on the fixture's own course.
    course.add(SpikeData{{4850, 124}}).stage.hasBoss = true;
    WatchedRun run(course);
    EXPECT_EQ(run.play({}), Outcome::Door);
    // The spike does hit him, but during the movie a hit does not kill.
    EXPECT_GT(run.reports["showDamageEffect"], 0);
    EXPECT_EQ(run.reports["setBossSkin"], 1);
    EXPECT_EQ(run.reports["ringThunder"], 1);
    EXPECT_NEAR(run.percentage, 97, 0.1);
    EXPECT_EQ(PrivateUserDefault::getBestRecord(0), 5480);
}

TEST_F(Movies, ThePipesWaitForTheViewAndChangeTheAction) {
    using enum SwitchingMovieStatus;
    WatchedRun run(course.pipes(3000, ActionType::Fly, 4));
    EXPECT_EQ(xOnReaching(run, MovieType::Switching, Approach), 2626);
    EXPECT_EQ(xOnReaching(run, MovieType::Switching, ToEntryPipe), 2700);
    EXPECT_EQ(xOnReaching(run, MovieType::Switching, PipeJump), 2839);
    // Descent is not the current step, so this report changes nothing; with PipeJump unanswered
    // the movie waits until the updates run out.
    run.run().updateSwitchingStatus(Descent);
    EXPECT_EQ(xOnReaching(run, MovieType::Switching, Descent), -1);

    // Reported in their order, both steps pass. He comes up at 3106, as far past the pipes' 3000
    // as he stands from 0 at the start of a run.
    run.run().updateSwitchingStatus(PipeJump);
    run.run().updateSwitchingStatus(Descent);
    EXPECT_EQ(xOnReaching(run, MovieType::Switching, Ascent), 3106);
    EXPECT_EQ(run.hero().positionY, 139);
    run.run().updateSwitchingStatus(Ascent);
    run.playTick();
    EXPECT_EQ(run.hero().position(), (engine::Point{3124, 163}));
    EXPECT_THAT(run.switchTexts, ElementsAre(ActionType::SingleJump, ActionType::Fly));
    EXPECT_THAT(run.nextBackgrounds, ElementsAre(4));
}

TEST_F(Movies, WalkingBackOutOfAnApproachReturnsToPlay) {
    WatchedRun run(course);
    run.playTo(4710);
    // Ten ticks of 2 units take him from 4710 to 4690, and the view follows him again: 4690 - 106
    // = 4584, which is behind its stop at 4590.
    run.run().getPlayer()->direction = -1;
    run.playTicks(7);
    EXPECT_FALSE(run.run().getIsInMovie());
    run.playTicks(3);
    EXPECT_EQ(run.run().getScrolled(), 4584);
}

TEST_F(Movies, AReportOfAStepThatNoViewShowsIsAnError) {
    WatchedRun run(course);
    LogRecord log;
    run.run().updateEndingStatus(EndingMovieStatus::Approach);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("managing status looks in failure")));
}

TEST_F(Movies, ARunCanStartAtAnyAreaThatExists) {
    const auto run = engine::Ref<DataManager>::adopt(DataManager::createWithStage(
        course.add(SpikeData{{900, 0}}).pipes(3000, ActionType::Fly), _GameMode::ModeNormal));
    // One set of pipes makes areas 0 and 1; a number on either side of them gives 0.
    for (const int area : {-1, 2}) EXPECT_EQ(run->calcScrolledWithArea(area), 0);

    run->initObjects(1);
    EXPECT_EQ(run->getPlayer()->positionX, 3106);
    EXPECT_EQ(run->getPlayer()->actionType, ActionType::Fly);
    EXPECT_EQ(run->getActiveObjects()->grounds.size(), 1);
    EXPECT_TRUE(run->getActiveObjects()->spikes.empty());
}

}  // namespace
