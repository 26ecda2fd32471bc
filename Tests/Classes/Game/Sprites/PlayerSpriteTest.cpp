/*
 * Plays the hero's animations and movie steps on a sprite shown alone, and checks the frame, the
 * sounds, the position and the reports that result. The fixture is the hero's delegate itself, so
 * the end of a movie step arrives as a number in a list that the tests compare. Time moves only
 * when a test steps it, which lets the end of a movie be pinned to a single step.
 */
#include "Classes/Game/Sprites/PlayerSprite.h"

#include "Tests/Support/ViewTest.h"

using namespace engine;
using namespace testing;

namespace {

class HeroSprite : public ViewTest, public PlayerDelegate {
protected:
    // The delegate is set in the body, when the list of reports has been constructed and can take
    // one.
    HeroSprite() : hero(showAlone(PlayerSprite::create())) { hero->setDelegate(this); }

    // Both kinds of movie report into the same list as plain integers, so equal numbers can stand
    // for steps of different enums.
    void reportSwitchingMovieAnimationDone(SwitchingMovieStatus step) override {
        reports.push_back(int(step));
    }
    void reportEndingMovieAnimationDone(EndingMovieStatus step) override { reports.push_back(int(step)); }

    PlayerSprite* hero;
    std::vector<int> reports;
};

}  // namespace

TEST_F(HeroSprite, EachAnimationReplacesTheWalkWithItsOwnPictureAndSound) {
    using enum PlayerAnimation;
    struct Case {
        PlayerAnimation animation;
        const char* frame;
        std::vector<std::string> heard;
    };
    for (const auto& [animation, frame, heard] :
         {Case{Walk, "main_char_walk_4.png", {"SE_Walk.mp3", "SE_Walk.mp3"}},
          {Jump, "main_char_jump_2.png", {"SE_Jump.wav"}},
          {Drop, "main_char_jump_2.png", {}},
          {Fly, "main_char_fly_1.png", {"SE_Fly.wav"}},
          {Fall, "main_char_fly_2.png", {}},
          {Enter, "main_char_enter_1.png", {}},
          {Die, "main_char_die_1.png", {"SE_Die.wav"}},
          {Goal, "main_char_goal_1.png", {"SE_Peace.mp3"}},
          {Stay, "main_char_stay_2.png", {}}}) {
        // The hero is already walking when the animation begins. Were the walk not replaced, its
        // sounds would go on and turn up among those heard after the clearing.
        hero->walk();
        runFor(0.15f);
        sounds.clear();
        hero->play(animation);
        runFor(0.35f);
        EXPECT_THAT(hero, ShowsFrame(frame));
        EXPECT_EQ(sounds, heard) << frame;
    }
}

TEST_F(HeroSprite, MovieStepsEndWhereAndWhenTheRunExpects) {
    struct Case {
        PlayerMovie movie;
        int steps;
        Point offset;
        int report;
        bool isVisible;
        const char* sound;
    };
    hero->setIsBoss(true);
    // The rounds share one hero and build on each other: Descend leaves him hidden and Ascend has
    // to show him again. Offsets count from where the round before left him, so Ascend's +24
    // undoes Descend's -24.
    for (const Case& each : {Case{PlayerMovie::Jump, 27, {55, 51}, 2, true, "SE_JumpBoss.mp3"},
                             {PlayerMovie::Descend, 104, {0, -24}, 3, false, "SE_PipeBoss.mp3"},
                             {PlayerMovie::Ascend, 104, {0, 24}, 5, true, "SE_PipeBoss.mp3"},
                             {PlayerMovie::Goal, 126, {0, 0}, 5, true, "SE_Peace.mp3"}}) {
        SCOPED_TRACE(int(each.movie));
        const Point start = hero->position();
        reports.clear();
        sounds.clear();
        hero->play(each.movie);
        // One step short of the end nothing may be reported yet, so a movie that ends a step early
        // fails as surely as a late one.
        step(each.steps - 1);
        EXPECT_THAT(reports, IsEmpty());
        step();
        EXPECT_THAT(reports, ElementsAre(each.report));
        EXPECT_THAT(hero->position(), IsNear(start + each.offset));
        EXPECT_EQ(hero->isVisible(), each.isVisible);
        EXPECT_THAT(sounds, ElementsAre(each.sound));
    }
}

TEST_F(HeroSprite, InterruptedStepIsNeverReported) {
    hero->movieGoal();
    runFor(1);
    hero->stay();
    // Time for a report to come in, had stay() left the rest of the movie running.
    runFor(1);
    EXPECT_THAT(reports, IsEmpty());
}
