/*
 * Walks through the app as a player does, from the title over the map and the loading screen into
 * a stage and on to its result, and sends the app to the background along the way. The fixture
 * installs two short stages whose outcome is certain without a single jump, so the tests need only
 * taps and time. The background trips check that the main loop and the music stop, and that pauses
 * and fades carry on properly afterwards.
 */
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Classes/Game/Scenes/FrontEndTest.h"
#include "Tools/Replay/InstallStage.h"
#include "Tools/Replay/StageBuilder.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

// The ways through the front end that lead through a stage, and the app's trips to the background.
class Journey : public FrontEndTest {
protected:
    // A hero who never jumps reaches the goal of stage 1, and dies in stage 2.
    Journey() {
        // Hands out a new builder at each call, so the triangle added for stage 2 does not get
        // into stage 1.
        const auto level = [] { return StageBuilder().ground(0, 2000); };
        installStage(level().goal(1106), 1, writableFolder.path);
        installStage(level().add(TriangleData{{560, 121.5f}}).goal(1106), 2, writableFolder.path);
    }

    static GameScene* stage() { return runningScreen<GameScene>(SceneTags::GameTag); }
    // Counts the pictures in sight, so two overlays on top of each other would give 2.
    static size_t pauseOverlays() { return inSight("pause_text.png").size(); }

    void enterFromMap(int number) {
        runFor(4);
        tapStageOnMap(number);
        runFor(8);
        // Cleared just before the start button, so that the calls checked later belong to the
        // entry into the stage.
        forgetCallsAndSounds();
        tapPicture("loading_start_jp.png");
        EXPECT_THAT(secondsUntilScreen(SceneTags::GameTag), TakesSeconds(0.8));
    }

    static void touchHelpAway() {
        tap(Widgets::mainButtonPosition());
        runFor(1);
    }

    // Says nothing of the music after the return, because that depends on the state in which the
    // app was left.
    void leaveAndComeBack() {
        app.onEnteredBackground();
        EXPECT_FALSE(mainLoop().isAnimating());
        EXPECT_EQ(audio().audibleMusic(), "");
        app.onEnteringForeground();
        EXPECT_TRUE(mainLoop().isAnimating());
    }
};

TEST_F(Journey, FromTheLaunchThroughAClearAndAGameOverToARetry) {
    step();
    tapPicture("title_btn_start_jp.png");
    enterFromMap(1);
    EXPECT_THAT(java.calls, Contains("sendStartTracking(1)"));
    EXPECT_EQ(audio().audibleMusic(), "BGM_InGame.mp3");
    touchHelpAway();
    ASSERT_TRUE(runUntilScreen(SceneTags::EndingTag, 30));
    EXPECT_THAT(textsInSight(), ElementsAre("1", "1"));
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), 2);

    tapPicture("ending_icon_next.png");
    enterFromMap(2);
    touchHelpAway();
    ASSERT_TRUE(runUntilScreen(SceneTags::EndingTag, 30));
    EXPECT_EQ(PrivateUserDefault::getStageTrials(2), 1);

    forgetCallsAndSounds();
    tapPicture("ending_btn_retry_jp.png");
    EXPECT_THAT(secondsUntilScreen(SceneTags::GameTag), TakesSeconds(0.3));
    // A retry goes straight back to the same stage, without the map or the loading screen.
    EXPECT_EQ(stage()->getStageId(), 2);
    EXPECT_THAT(java.calls, Contains("showAdSplash(5)"));
}

TEST_F(Journey, TheBackgroundPausesAStageOnceAndOnlyWhileItIsPlayed) {
    show(GameScene::createScene(Normal, 2));
    leaveAndComeBack();
    EXPECT_EQ(pauseOverlays(), 0u) << "under the help";

    touchHelpAway();
    leaveAndComeBack();
    leaveAndComeBack();
    // Long enough for a hero still walking to die on the triangle about three seconds in, so the
    // game not being over proves that the pause holds.
    runFor(10);
    ASSERT_EQ(pauseOverlays(), 1u);
    EXPECT_FALSE(stage()->getIsGameOver());
    EXPECT_EQ(audio().audibleMusic(), "BGM_InGame.mp3");

    tapPicture("pause_btn_game.png");
    ASSERT_TRUE(runUntil([] { return stage()->getIsGameOver(); }, 10));
    leaveAndComeBack();
    EXPECT_EQ(pauseOverlays(), 0u) << "after the end";
}

TEST_F(Journey, AFadeGoesOnAfterATripToTheBackground) {
    step();
    tapPicture("title_btn_start_jp.png");
    runFor(0.3f);
    // In the middle of the fade no screen is running. The 0.3 seconds before the trip and the 0.5
    // after it make up the usual 0.8, so the fade neither starts over nor skips ahead.
    ASSERT_EQ(mainLoop().runningScene(), nullptr);
    leaveAndComeBack();
    EXPECT_THAT(secondsUntilScreen(SceneTags::SelectTag), TakesSeconds(0.5));
}
