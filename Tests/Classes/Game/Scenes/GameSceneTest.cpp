/*
 * Drives whole stages through the real game screen and checks what a player would see and hear and
 * what gets stored and reported. A test builds its stage as data, and the fixture installs it
 * under a stage number, opens the screen by that number and passes time in steps. The outcome is
 * read back from node positions, pixels, the recorded sounds and Java calls, and the stored
 * counts. Both recordings keep growing until they are cleared, so a test that compares a full list
 * depends on where the last clearing took place.
 */
#include "Classes/Game/Scenes/GameScene.h"

#include "Classes/App/Look.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Sprites/ControllerSprite.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteSheet.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tests/Support/LogRecord.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"
#include "Tools/Replay/StageReplay.h"

using namespace testing;
using engine::Point;

namespace {

constexpr auto Normal = _GameMode::ModeNormal;

// The ground runs on beyond the goal at 1106 and nothing stands in the way, so the hero gets there
// without a touch. The action matters only to tests that press the button.
ObjectsData levelStage(ActionType action = ActionType::SingleJump) {
    return StageBuilder(action).ground(0, 2000).goal(1106);
}

// One who never jumps dies on the triangle, 43 % of the way.
ObjectsData stageWithTriangle() {
    // The share of the way is counted to the goal and not to the end of the ground: he is stopped
    // a little before the triangle's 560, and 43 % of 1106 is about 476.
    return StageBuilder().ground(0, 2000).add(TriangleData{{560, 121.5f}}).goal(1106);
}

// Counts the node itself and everything below it, so a node without children gives 1.
int countNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* each : node.children()) count += countNodes(*each);
    return count;
}

class StageScreen : public FrontEndTest {
protected:
    // The stage has to be installed before the scene is created, because the scene is given only
    // the number to find it by.
    void enter(ObjectsData stage, int number = 5, bool isRetry = false) {
        installStage(std::move(stage), number, writableFolder.path);
        show(GameScene::createScene(Normal, number, isRetry));
    }
    // Leaves the hero walking at his usual place.
    void walkInto(ObjectsData stage) {
        enter(std::move(stage));
        // A failed ASSERT in a helper returns from the helper alone. The calling test would go on,
        // with the recordings below not cleared.
        ASSERT_TRUE(startPlay());
        runFor(1);
        // Drops the music's start and the calls made on entry, so that later checks list only what
        // happens from here on.
        sounds.clear();
        java.calls.clear();
    }

    // The hero keeps his place while the objects move left, so their x falls below zero. At x =
    // -180 the stage has scrolled by 180.
    static float scrolled() { return -playLayer()->child(PlayLayer::Objects)->position().x; }
    // The sprite is active while it is free to be pressed, hence the negation.
    static bool isButtonHeld() {
        return !playLayer()->child<ControllerSprite>(PlayLayer::Button)->getIsActive();
    }
    std::vector<std::string> soundsButFootsteps() const {
        // Works on a copy, because footsteps come at a pace that would clutter every list, while
        // the recording itself must stay whole.
        std::vector<std::string> others = sounds;
        std::erase(others, "SE_Walk.mp3");
        return others;
    }
};

}  // namespace

TEST_F(StageScreen, EntryStartsTheMusicAndIsTrackedUnlessItIsARetry) {
    // The retry goes first: an ordinary entry sets the stored first-play mark, and after that the
    // check for false could not hold. The 5 in showAdSplash is not the stage number, since
    // JourneyTest expects the same call for a retry of stage 2.
    enter(levelStage(), 5, true);
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)", "showAdSplash(5)"));
    EXPECT_FALSE(PrivateUserDefault::getInitialPlay(5));
    EXPECT_EQ(engine::audio().audibleMusic(), "BGM_InGame.mp3");

    enter(levelStage(), 5);
    EXPECT_EQ(java.calls.back(), "sendStartTracking(5)");
    EXPECT_TRUE(PrivateUserDefault::getInitialPlay(5));
}

// Samples two pixels before, during and after the fade, one on the plain veil and one on the start
// picture, to show that both change gradually and together.
TEST_F(StageScreen, HelpHoldsPlayUntilATouchHasFadedItAway) {
    enter(levelStage());
    runFor(1);
    // He still waits beyond the left edge after a second, which shows that time alone does not
    // start play.
    EXPECT_EQ(heroSprite()->position().x, -10);
    java.calls.clear();

    const Point sea{300, 10};
    const Point onStart = Widgets::mainButtonPosition() - Point{30, 0};
    const int veiled = colorAt(sea).b;
    const engine::Color start = colorAt(onStart);
    tap(Widgets::mainButtonPosition());
    // Short enough to land in the middle of the fade. The margins of 20 below demand a blue value
    // clearly between veiled and clear, so a veil that vanishes at once would fail.
    runFor(0.05f);
    const int fading = colorAt(sea).b;
    const engine::Color startFading = colorAt(onStart);
    EXPECT_FALSE(playScene()->getIsGameStart());
    // A second touch while the veil is still fading. It must neither start a jump nor be kept for
    // later, as the list of sounds at the end confirms.
    tap(sea);
    runFor(0.5f);

    EXPECT_GT(fading, veiled + 20);
    EXPECT_LT(fading, colorAt(sea).b - 20);
    EXPECT_NE(startFading, start) << "the start picture does not fade with the veil";
    EXPECT_NE(startFading, colorAt(onStart));
    EXPECT_GT(heroSprite()->position().x, 50);
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)"));
    EXPECT_THAT(soundsButFootsteps(), ElementsAre("BGM_InGame.mp3")) << "the touch made him jump";
}

// Follows a death from the moment play ends to the change of screen. The try and the score are
// booked at once, while the result overlay, its sound and the result screen come later.
TEST_F(StageScreen, DeathBooksATryAndScoresTheWayHeCame) {
    enter(stageWithTriangle());
    ASSERT_TRUE(play({}));

    EXPECT_EQ(java.calls.back(), "reportScore(43, 5)");
    EXPECT_EQ(PrivateUserDefault::getStageTrials(5), 1);
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), 1);
    EXPECT_EQ(ResultManager::getInstance()->getStageFinishCount(5), 0);
    EXPECT_EQ(sounds.back(), "SE_Die.wav");
    EXPECT_EQ(engine::audio().audibleMusic(), "");

    // The scroll must stay exactly here while the hero drops out through the bottom edge.
    const float lastScroll = scrolled();
    runFor(0.2f);
    EXPECT_FALSE(playScene()->child(PlayScene::ResultOverlay));
    keepPicture("stage-death");
    runFor(0.5f);
    EXPECT_EQ(sounds.back(), "SE_Fail.mp3");
    EXPECT_EQ(scrolled(), lastScroll);
    EXPECT_LT(heroSprite()->bounds().maxY(), 0);
    // With the 0.2 and 0.5 seconds already run, these two lines place the change of screen between
    // 1.6 and 1.7 seconds after play ended.
    EXPECT_FALSE(runUntilScreen(SceneTags::EndingTag, 0.9f));
    EXPECT_TRUE(runUntilScreen(SceneTags::EndingTag, 0.1f));
}

TEST_F(StageScreen, ClearPlaysTheCurtainAndUnlocksTheNextStage) {
    enter(stageWithTriangle());
    // The touches are ticks since play began: pressed at 262, let go at 265, which carries him
    // over the triangle.
    ASSERT_TRUE(play({{262, true}, {265, false}}));

    EXPECT_THAT(soundsButFootsteps(), ElementsAre("BGM_InGame.mp3", "SE_Jump.wav", "SE_Fanfare.mp3",
                                                  "SE_CloseCurtain.mp3", "SE_Peace.mp3"));
    EXPECT_THAT(java.calls, IsSupersetOf({"sendClearTracking(5)", "reportScore(100, 5)"}));
    // A clear counts as a try too, so a first attempt that succeeds leaves 1 here, and the
    // unlocked stage moves to 5 + 1.
    EXPECT_EQ(PrivateUserDefault::getStageTrials(5), 1);
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), 6);
    EXPECT_FALSE(playLayer()->child(PlayLayer::Button)->isVisible());
    // The curtain leaves an opening around the hero. A point 40 above him still shows the stage
    // and one 70 above is already black, so its edge lies between the two.
    EXPECT_NE(colorAt(heroSprite()->position() + Point{0, 40}), engine::Black);
    EXPECT_EQ(colorAt(heroSprite()->position() + Point{0, 70}), engine::Black);
    keepPicture("stage-curtain");
    EXPECT_TRUE(runUntilScreen(SceneTags::EndingTag, 2));
}

// The cases build on each other's stored results, so their order matters. Clearing stage 2 after
// stage 5 must leave 6 unlocked instead of falling back to 3, and the second clear of stage 5
// reports 200, which is 100 for each clear so far.
TEST_F(StageScreen, ClearsAreBookedOnceEachAndNeverLockAStageAgain) {
    struct Case {
        int stage, unlocked;
        const char* report;
    };
    for (auto [stage, unlocked, report] : {Case{5, 6, "reportScore(100, 5)"},
                                           {2, 6, "reportScore(100, 2)"},
                                           {5, 6, "reportScore(200, 5)"},
                                           {12, 13, "reportScore(100, 12)"}}) {
        enter(levelStage(), stage);
        auto* scene = runningScreen<GameScene>(SceneTags::GameTag);
        scene->endGame(true);
        // A second ending on the same scene has to be ignored. Otherwise the last report would be
        // that of a loss, and stage 5 would end with more than the 2 tries of its two visits.
        scene->endGame(false);
        EXPECT_EQ(java.calls.back(), report);
        EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), unlocked);
    }
    EXPECT_EQ(PrivateUserDefault::getStageTrials(5), 2);
}

// Adding one to the largest int would overflow, so both the counts and the score made from them
// have to stop at 2147483647.
TEST_F(StageScreen, CountsAtTheirLimitInAHandEditedFileStayThere) {
    constexpr int Most = std::numeric_limits<int>::max();
    for (const bool cleared : {false, true}) {
        // Written afresh in each round, and followed by loadData because ResultManager has to take
        // up the changed values before the stage ends.
        PrivateUserDefault::setStageTrials(5, Most);
        PrivateUserDefault::setFinishCount(5, Most);
        ResultManager::getInstance()->loadData(Normal);
        enter(levelStage(), 5);
        runningScreen<GameScene>(SceneTags::GameTag)->endGame(cleared);

        EXPECT_EQ(PrivateUserDefault::getStageTrials(5), Most);
        EXPECT_EQ(PrivateUserDefault::getFinishCount(5), Most);
        if (cleared) {
            EXPECT_EQ(java.calls.back(), "reportScore(2147483647, 5)");
        }
        // Gives the result overlay time to appear, so that the number is also checked as drawn
        // text.
        runFor(0.3f);
        EXPECT_THAT(textsInSight(), Contains("2147483647"));
    }
}

// Runs the same touches through the replay, which has no screen, and through the real screen, then
// compares the hero's height at every tick. The floats must be equal to the last bit, so any
// difference in the order of steps between the two shows up.
TEST_F(StageScreen, AllThreeActionsPlayThroughThePipesTickForTickAsInAReplay) {
    const ObjectsData stage = StageBuilder()
                                  .ground(0, 4000)
                                  .pipes(1000, ActionType::RepeatedJump, 1)
                                  .pipes(2000, ActionType::Fly, 2)
                                  .goal(3200);
    const Touches touches{{100, true}, {101, false}, {400, true}, {405, false},
                          {415, true}, {416, false}, {700, true}, {730, false}};
    std::map<int, float> expected, shown;
    // The replay numbers a tick from 0 while the screen reports how many have passed, so the
    // replay's tick 0 belongs to the screen's count of 1.
    StageReplay(stage).play(touches,
                            [&](int tick, const PlayerData& hero) { expected[tick + 1] = hero.positionY; });

    enter(stage);
    // try_emplace keeps the first height seen for a count, should the same count be reported
    // again.
    ASSERT_TRUE(play(touches, [&](int ticks) { shown.try_emplace(ticks, heroSprite()->position().y); }));

    EXPECT_EQ(shown, expected);
    EXPECT_THAT(soundsButFootsteps(),
                ElementsAre("BGM_InGame.mp3", "SE_Jump.wav", "SE_Jump.wav", "SE_Pipe.mp3", "SE_Pipe.mp3",
                            "SE_Jump.wav", "SE_Jump.wav", "SE_Jump.wav", "SE_Pipe.mp3", "SE_Pipe.mp3",
                            "SE_Fly.wav", "SE_Fanfare.mp3", "SE_CloseCurtain.mp3", "SE_Peace.mp3"));
}

TEST_F(StageScreen, PipeHidesTheHeroAndTheNextSkySlidesIn) {
    // The widths are tried one by one because the pipe's cover and the sliding sky have to fit
    // wherever the screen's edges lie.
    for (int width : {426, 568, 747, 768}) {
        SCOPED_TRACE(width);
        const std::string name = "-" + std::to_string(width);
        setWindowWidth(width);
        walkInto(StageBuilder().ground(0, 3000).pipes(1000, ActionType::Fly, 1).goal(2500));
        ASSERT_TRUE(runUntil([this] { return !sounds.empty() && sounds.back() == "SE_Pipe.mp3"; }, 10));
        runFor(0.3f);
        keepPicture("pipe-descent" + name);
        runFor(0.44f);

        // Without this the comparison below would prove nothing, as two pictures without him are
        // alike in any case.
        ASSERT_TRUE(heroSprite()->isVisible());
        const auto withHero = picture().bytes;
        heroSprite()->setVisible(false);
        // Drawing the frame with and without him must give the same bytes: he counts as visible,
        // yet the pipe covers every pixel of him.
        EXPECT_TRUE(withHero == picture().bytes) << "some of him shows";
        runFor(1.5f);
        // The pipe's 1000 is a place in the stage, and taking off the scroll turns it into a place
        // on the screen. If 700 has scrolled by, the sample is taken at x = 305.
        EXPECT_EQ(colorAt({1000 - scrolled() + 5, 215}), SkyColors[1]) << "right of the switcher";
        keepPicture("pipe-slide" + name);

        ASSERT_TRUE(runUntil([] { return playLayer()->child(PlayLayer::SwitchText); }, 10));
        runFor(0.2f);
        // The test hid him itself further up, so this holds only if the game shows him again at
        // the exit.
        EXPECT_TRUE(heroSprite()->isVisible());
        EXPECT_EQ(colorAt({5, 215}), SkyColors[1]);
        keepPicture("pipe-exit" + name);
    }
}

// The edge of the circle lies between 57 and 58 from its centre. A newer press takes the button
// over and jumps again, after which the first finger's release means nothing and the second one's
// counts even far from the button.
TEST_F(StageScreen, ButtonTakesPressesWithinItsCircleAndIsReleasedByTheLatestFinger) {
    walkInto(levelStage(ActionType::RepeatedJump));
    const Point centre = Widgets::mainButtonPosition();

    tap(centre - Point{58, 0});
    EXPECT_THAT(sounds, IsEmpty());
    press(centre - Point{57, 0}, 1);
    press(centre, 2);
    EXPECT_THAT(sounds, ElementsAre("SE_Jump.wav", "SE_Jump.wav"));

    release(centre, 1);
    EXPECT_TRUE(isButtonHeld());
    release({0, 0}, 2);
    EXPECT_FALSE(isButtonHeld());
}

TEST_F(StageScreen, ATouchThatTheSystemCancelsIsAReleaseInFlightAndInBattle) {
    const Point button = Widgets::mainButtonPosition();
    // Flies for 0.2 seconds, lets go in the given way and returns the height 0.3 seconds later.
    // Each call enters a new stage, so the heights can be compared exactly.
    const auto heightAfter = [&](void (*letGo)(Point, int)) {
        walkInto(levelStage(ActionType::Fly));
        press(button);
        runFor(0.2f);
        letGo(button, 0);
        runFor(0.3f);
        return heroSprite()->position().y;
    };
    const float released = heightAfter(release);
    EXPECT_EQ(heightAfter(cancel), released) << "he flies on";
    EXPECT_FALSE(isButtonHeld());
    // The empty function never lets go. The hold has to end more than 20 higher, or the equality
    // above could come from letting go having no effect at all.
    EXPECT_LT(released, heightAfter([](Point, int) {}) - 20) << "a hold";

    // The finger of that last hold is still down. Finger 1 takes the button from it and finger 2
    // from finger 1, so only the cancel of finger 2 frees it.
    press(button, 1);
    press(button, 2);
    cancel(button, 1);
    EXPECT_TRUE(isButtonHeld()) << "let go by a finger that it no longer follows";
    cancel(button, 2);
    EXPECT_FALSE(isButtonHeld());

    show(BossScene::createScene(4, 1));
    ASSERT_TRUE(startPlay());
    press(button);
    ASSERT_FALSE(playLayer()->child<ControllerSprite>(BossLayer::Button)->getIsActive());
    cancel(button);
    EXPECT_TRUE(playLayer()->child<ControllerSprite>(BossLayer::Button)->getIsActive());
}

TEST_F(StageScreen, ButtonIsDeadOnceTheHeroIs) {
    enter(stageWithTriangle());
    ASSERT_TRUE(play({}));
    press(Widgets::mainButtonPosition());
    EXPECT_FALSE(isButtonHeld());
}

TEST_F(StageScreen, PauseFreezesPlayAndMusicUntilItIsResumed) {
    walkInto(levelStage());
    ASSERT_TRUE(openPause());
    // Pausing again while paused must change nothing; the list at the end allows just one
    // showIconAd(4).
    playScene()->pauseGame();
    const float pausedAt = scrolled();
    tap(Widgets::mainButtonPosition());
    runFor(3);

    EXPECT_EQ(scrolled(), pausedAt);
    EXPECT_EQ(sounds.back(), "SE_Pause.mp3");
    EXPECT_EQ(engine::audio().audibleMusic(), "");
    EXPECT_TRUE(playLayer()->child(PlayLayer::SwitchText)) << "it faded during the pause";

    choose(PauseChoice::Resume);
    runFor(2);
    // Two seconds of play scroll 360, at 180 a second. The three paused seconds would have added
    // 540 more.
    EXPECT_NEAR(scrolled(), pausedAt + 360, 0.1f);
    EXPECT_EQ(engine::audio().audibleMusic(), "BGM_InGame.mp3");
    EXPECT_FALSE(playLayer()->child(PlayLayer::SwitchText));
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(4)", "showIconAd(0)"));
}

// The top of the bounce is 1.2 times the icon's own scale: 0.9 on the iPad and 1.2 on Android. The
// second press shows that the icon does not grow or shrink from one bounce to the next.
TEST_F(StageScreen, HomeIconBouncesFromItsOwnScaleAndBackToIt) {
    const std::pair<engine::Platform, float> platforms[] = {{engine::Platform::IPad, 0.75f},
                                                            {engine::Platform::Android, 1}};
    installStage(levelStage(), 5, writableFolder.path);
    for (auto [platform, scale] : platforms) {
        engine::device.platform = platform;
        // The plus signs turn both lambdas into plain function pointers, since a braced list needs
        // elements of one type.
        for (auto screen : {+[] { return GameScene::createScene(Normal, 5); },
                            +[] { return BossScene::createScene(4, 1); }}) {
            show(screen());
            ASSERT_TRUE(startPlay());
            const engine::Node* icon = playScene()->child(PlayScene::HomeIcon)->children().front();
            for (int press = 0; press < 2; ++press) {
                tap(icon);
                runFor(0.1f);
                EXPECT_NEAR(icon->scaleX(), 1.2f * scale, 0.001f) << "at the top of the bounce";
                ASSERT_TRUE(
                    runUntil([] { return playScene()->child(playScene()->getOverlayTags().pause); }, 0.2f));
                EXPECT_EQ(icon->scaleX(), scale);
                choose(PauseChoice::Resume);
            }
        }
    }
}

// Reaches each moment twice, once with a pause and once without, and compares what is shown and
// how long the result screen takes. The bool serves as the index: 0 is the run without a pause.
TEST_F(StageScreen, APauseAfterTheTuneHasStoppedBringsItNotBackNorChangesTheResult) {
    struct Case {
        const char* moment;
        std::function<bool()> reach;
        bool isBooked;
    };
    const Case cases[] = {
        {"death", [&] { return enter(stageWithTriangle()), play({}); }, true},
        {"lost battle", [] { return show(BossScene::createScene(4, 1)), play({}); }, true},
        {"goal movie",
         [&] {
             enter(levelStage());
             return startPlay() && runUntil([] { return engine::audio().audibleMusic().empty(); }, 20);
         },
         false},
    };
    for (const auto& [moment, reach, isBooked] : cases) {
        SCOPED_TRACE(moment);
        std::vector<std::string> resultShown[2];
        float secondsToResultScreen[2];
        for (const bool pauses : {false, true}) {
            for (int stage : {4, 5}) PrivateUserDefault::setStageTrials(stage, 0);  // so both show one try
            ASSERT_TRUE(reach());
            if (pauses) {
                ASSERT_TRUE(openPause());
                choose(PauseChoice::Resume);
            } else {
                // Lets time pass in this run as well, since opening the pause takes time in the
                // other.
                runFor(0.2f);
            }
            runFor(0.1f);
            EXPECT_EQ(engine::audio().audibleMusic(), "") << "pauses " << pauses;
            // In the goal movie nothing has been booked yet, so there is no result to compare and
            // only the silence is checked.
            if (!isBooked) continue;
            resultShown[pauses] = textsInSight();
            secondsToResultScreen[pauses] = secondsUntilScreen(SceneTags::EndingTag);
        }
        if (!isBooked) continue;
        EXPECT_THAT(resultShown[0], Not(IsEmpty()));
        EXPECT_EQ(resultShown[1], resultShown[0]);
        EXPECT_THAT(secondsToResultScreen[1], TakesSeconds(secondsToResultScreen[0]));
    }
}

TEST_F(StageScreen, LeavingForTheTitleBooksNothingAndCancelsAComingResultScreen) {
    walkInto(levelStage());
    ASSERT_TRUE(openPause());
    choose(PauseChoice::Title);
    EXPECT_TRUE(runUntilScreen(SceneTags::TitleTag, 0.35f));
    EXPECT_EQ(PrivateUserDefault::getStageTrials(5), 0);

    enter(stageWithTriangle());
    ASSERT_TRUE(play({}));
    // The result screen is due about 1.6 seconds after the death, so it is still to come here. The
    // 2 seconds run after leaving go well past that moment.
    runFor(0.9f);
    ASSERT_TRUE(openPause());
    choose(PauseChoice::Title);
    runFor(2);
    EXPECT_TRUE(runningScreen(SceneTags::TitleTag));
}

TEST_F(StageScreen, DoorOfABossStageLeadsToItsBattleAndBooksNothing) {
    ObjectsData castle = levelStage();
    castle.hasBoss = true;
    enter(castle, 8);
    ASSERT_TRUE(play({{100, true}}));
    runFor(0.2f);
    keepPicture("stage-door");
    ASSERT_TRUE(runUntilScreen(SceneTags::BossTag, 2));

    // Stage 8 leads to boss 2, just as the battles opened directly in these tests pair stage 4
    // with boss 1.
    EXPECT_EQ(runningScreen<BossScene>(SceneTags::BossTag)->getBossId(), 2);
    EXPECT_THAT(soundsButFootsteps(), ElementsAre("BGM_InGameBoss.mp3", "SE_JumpBoss.mp3", "SE_Thunder.mp3",
                                                  "SE_Door.wav", "BGM_Battle.mp3"));
    EXPECT_EQ(PrivateUserDefault::getStageTrials(8), 0);
    EXPECT_THAT(java.calls, Not(Contains(StartsWith("reportScore"))));
}

// Its help would otherwise be decoded in the frame in which the door is reached.
TEST_F(StageScreen, OnlyACastleKeepsTheHelpsSheetAfterItsHelpHasGoneForItsBattle) {
    for (const int stage : {7, 8}) {
        SCOPED_TRACE(stage);
        ObjectsData course = levelStage();
        course.hasBoss = stage == 8;
        enter(course, stage);
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        const LogRecord log;  // a sheet that is gone names the frame in an error
        ASSERT_TRUE(inSight("help_start_jp.png").empty());
        EXPECT_EQ(engine::SpriteSheet::frame("help_start_jp.png").texture != nullptr, stage == 8);
    }
}

TEST_F(StageScreen, BusyStageKeepsToTenDrawCallsAndGathersNoNodes) {
    walkInto(StageBuilder::busyStage(9000));
    engine::DrawList frame;
    // Returns the largest number of nodes seen until the scroll reaches x. A second call goes on
    // from where the first stopped, so it measures only the later stretch.
    const auto mostNodesUpTo = [&](float x) {
        int most = 0;
        while (scrolled() < x && !playScene()->getIsGameOver()) {
            step(5);
            most = std::max(most, countNodes(*playLayer()->child(PlayLayer::Objects)));
            engine::mainLoop().render(frame);
            EXPECT_LE(frame.batches().size(), 10u) << "at " << scrolled();
        }
        return most;
    };
    const int early = mostNodesUpTo(3000);
    // If passed objects were kept, the count would climb with the distance and the stretch up to
    // 7000 would exceed the first one.
    EXPECT_LE(mostNodesUpTo(7000), early);
    // The loop also ends when the hero dies, and a short second stretch could then pass without
    // having measured much.
    EXPECT_FALSE(playScene()->getIsGameOver());
}

TEST_F(StageScreen, HelpPauseAndMeterFitEveryWidth) {
    // Checks the left and right edges only; height plays no part, as just the width changes here.
    const auto expectInWindow = [](const engine::Node* node) {
        const engine::Rect box = node->bounds();
        EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= engine::windowSize().width) << "tag " << node->tag();
    };
    for (int width : {426, 568, 747, 768}) {
        const std::string name = "-" + std::to_string(width);
        setWindowWidth(width);
        PrivateUserDefault::setBestRecord(5, 400);
        enter(stageWithTriangle());
        expectInWindow(playScene()->child(PlayScene::Meter));
        for (const engine::Node* part : playScene()->child(PlayScene::HelpOverlay)->children())
            expectInWindow(part);
        keepPicture("help" + name);

        ASSERT_TRUE(startPlay());
        // Early enough that the switch text is still up, which the check against the meter needs.
        runFor(1.8f);
        EXPECT_FALSE(playLayer()
                         ->child(PlayLayer::SwitchText)
                         ->bounds()
                         .intersects(playScene()->child(PlayScene::Meter)->bounds()));
        keepPicture("play" + name);
        ASSERT_TRUE(openPause());
        for (const engine::Node* part : playScene()->child(PlayScene::PauseOverlay)->children())
            expectInWindow(part);
        keepPicture("pause" + name);
    }
}
