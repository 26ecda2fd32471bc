/*
 * Drives the app's launch and its trips to the background by calling the app's handlers directly,
 * then looks at the running screen, the main loop and the audio. A trip is made at different
 * moments of a stage, a battle and a fade, and the pause overlays on the screen are counted
 * afterwards. The launch is repeated with frames of different shapes to see which window size
 * comes out.
 */
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"

using namespace engine;

// The app's trips to the background.
class AppLifeCycle : public FrontEndTest {
protected:
    // A hero who never jumps dies in stage 2.
    AppLifeCycle() {
        // The triangle at x 560 stands before the goal at 1106, so an untouched hero meets it and
        // the game ends without any input from the test.
        installStage(StageBuilder().ground(0, 2000).add(TriangleData{{560, 121.5f}}).goal(1106), 2,
                     writableFolder.path);
    }

    // Counted by picture, so a second overlay laid over the first shows up as 2.
    static size_t pauseOverlays() { return inSight("pause_text.png").size(); }

    static void touchHelpAway() {
        tap(Widgets::mainButtonPosition());
        runFor(1);
    }

    // What is heard after the return depends on the moment of the trip, so that check is left to
    // the caller.
    void leaveAndComeBack() {
        app.onEnteredBackground();
        EXPECT_FALSE(mainLoop().isAnimating());
        EXPECT_EQ(audio().audibleMusic(), "");
        app.onEnteringForeground();
        EXPECT_TRUE(mainLoop().isAnimating());
    }
};

TEST_F(AppLifeCycle, TheBackgroundPausesAStageOrABattleOnceAndOnlyWhileItIsPlayed) {
    struct Case {
        SceneTags tag;
        std::function<Scene*()> screen;
        const char* tune;
    };
    const Case cases[] = {
        {SceneTags::GameTag, [] { return GameScene::createScene(Normal, 2); }, "BGM_InGame.mp3"},
        {SceneTags::BossTag, [] { return BossScene::createScene(4, 1); }, "BGM_Battle.mp3"}};
    for (const auto& [tag, screen, tune] : cases) {
        SCOPED_TRACE(tune);
        show(screen());
        // Looks the scene up anew at each call instead of holding a pointer to it.
        const auto play = [tag] { return runningScreen<PlayScene>(tag); };
        leaveAndComeBack();
        EXPECT_EQ(pauseOverlays(), 0u) << "under the help";

        touchHelpAway();
        leaveAndComeBack();
        // This trip starts with the pause overlay already up and must not add another.
        leaveAndComeBack();
        runFor(10);  // long enough to lose either
        ASSERT_EQ(pauseOverlays(), 1u);
        EXPECT_TRUE(play()->child<PauseLayer>(play()->getOverlayTags().pause));
        EXPECT_FALSE(play()->getIsGameOver());
        EXPECT_EQ(audio().audibleMusic(), tune);

        tapPicture("pause_btn_game.png");
        ASSERT_TRUE(runUntil([&] { return play()->getIsGameOver(); }, 10));
        leaveAndComeBack();
        EXPECT_EQ(pauseOverlays(), 0u) << "after the end";
        EXPECT_EQ(audio().audibleMusic(), "") << "after the end";
    }
}

TEST_F(AppLifeCycle, AFadeGoesOnAfterATripToTheBackground) {
    step();
    tapPicture("title_btn_start_jp.png");
    runFor(0.3f);
    // Halfway through the change no scene is running, so the app makes this trip without one.
    ASSERT_EQ(mainLoop().runningScene(), nullptr);
    leaveAndComeBack();
    EXPECT_THAT(secondsUntilScreen(SceneTags::SelectTag), TakesSeconds(0.5));
}

TEST_F(AppLifeCycle, TheLaunchKeepsTheDesignHeightAndLetsTheWidthFollowTheFrame) {
    // A wide frame fixes the height at 320: 1280 x 720 gives a width of 1280 * 320 / 720, about
    // 568.9.
    const std::pair<Size, Size> cases[] = {
        {{1280, 720}, {1280 * 320 / 720.f, 320}},
        {{720, 1280}, {270, 480}},  // tall: 480 high, which a frame of 9:16 shows 270 wide
        {{900, 900}, {320, 320}},   // a square counts as wide
    };
    for (const auto& [frame, window] : cases) {
        // The view must be set before the launch, which takes the window's shape from its frame.
        mainLoop().setView({"phone", frame});
        ASSERT_TRUE(app.onLaunched());
        EXPECT_EQ(windowSize(), window) << frame.width << "x" << frame.height;
        EXPECT_EQ(device.contentScale, 2);
        EXPECT_EQ(mainLoop().frameInterval(), 1.f / 90);
    }
}
