/*
 * Takes a fresh install through every stage to the ending and back to the title, tapping buttons
 * by their pictures and playing recorded touches. Each helper starts on the screen where the one
 * before it ended: the map, then the course, then the map again. On the way they append to
 * expectedReports what the game should tell Java, in order. The test compares that list with the
 * recorded calls, then checks the progress through a new Store.
 */
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/Worlds.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Store.h"
#include "Tests/Support/FrontEndTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Plays the real courses through the real screens, by touches alone. Any logged error fails it.
class Playthrough : public FrontEndTest {
protected:
    Playthrough() { reopenSavedProgress(); }

    // Replaces the shared Store with a new one on the same path, so that the checks at the end see
    // what was saved and not what the old object held in memory.
    void reopenSavedProgress() { Store::shared() = Store(writableFolder / "progress.json"); }

    // A failed ASSERT leaves only the function it stands in, so a caller that must not go on after
    // it wraps the call in ASSERT_NO_FATAL_FAILURE.
    static void pressAndWaitFor(const std::string& button, SceneTags next) {
        tapPicture(button);
        ASSERT_TRUE(runUntilScreen(next, 1));
    }

    void enterFromMap(int stage) {
        constexpr float LongestMapMovie = 4;
        runFor(LongestMapMovie);
        tapStageOnMap(stage);
        runFor(1);
        ASSERT_TRUE(runUntil([] { return !inSight("loading_start_jp.png").empty(); }, 7));
        ASSERT_NO_FATAL_FAILURE(pressAndWaitFor("loading_start_jp.png", SceneTags::GameTag));
        EXPECT_EQ(audio().audibleMusic(), isCastleStage(stage) ? "BGM_InGameBoss.mp3" : "BGM_InGame.mp3");
        expectedReports.push_back(format("sendStartTracking(%d)", stage));
    }

    // Playing without touches lets the hero die. The expected score is read from the screen, so
    // the report must agree with what the player is shown. No second sendStartTracking is
    // expected, since a retry does not pass through the map.
    void dieAndRetry(int stage) {
        ASSERT_TRUE(play({}));
        runFor(1);
        const std::string percent = textsInSight().at(1);  // after the meter's, the result overlay's
        expectedReports.push_back(format("reportScore(%s, %d)", percent.c_str(), stage));
        ASSERT_TRUE(runUntilScreen(SceneTags::EndingTag, 2));
        pressAndWaitFor("ending_btn_retry_jp.png", SceneTags::GameTag);
        EXPECT_THAT(java.calls, Contains("showAdSplash(5)"));
    }

    void clear(int stage) {
        ASSERT_TRUE(play(recordedTouches(format("stage-%02d.touches", stage)), [stage](int ticks) {
            if (ticks % 300 == 0) keepPicture(format("course-%02d-%04d", stage, ticks));
        }));
        // A castle's course leads on to a boss, and the win is reported as an achievement in place
        // of the clear tracking: stage 12 expects reportAchievement(3), then reportScore(100, 12).
        if (isCastleStage(stage)) {
            ASSERT_TRUE(runUntilScreen(SceneTags::BossTag, 3));
            ASSERT_TRUE(playRecordedBattle(worldOf(stage)));
            expectedReports.push_back(format("reportAchievement(%d)", worldOf(stage)));
        } else {
            expectedReports.push_back(format("sendClearTracking(%d)", stage));
        }
        expectedReports.push_back(format("reportScore(100, %d)", stage));
        ASSERT_TRUE(runUntilScreen(SceneTags::EndingTag, 2));
        pressAndWaitFor("ending_icon_next.png", SceneTags::SelectTag);
    }

    std::vector<std::string> reportsToJava() const {
        std::vector<std::string> reports = java.calls;
        std::erase_if(reports,
                      [](auto& call) { return !call.starts_with("send") && !call.starts_with("report"); });
        return reports;
    }

    std::vector<std::string> expectedReports;
};

TEST_F(Playthrough, FromAFreshInstallToTheEndingAndBackToTheTitle) {
    constexpr int StageDiedIn = 2;

    step();
    EXPECT_THAT(inSight("title_btn_lantern.png"), IsEmpty());
    pressAndWaitFor("title_btn_start_jp.png", SceneTags::SelectTag);
    for (int stage = 1; stage <= StageCount; ++stage) {
        SCOPED_TRACE(format("stage %d", stage));
        ASSERT_NO_FATAL_FAILURE(enterFromMap(stage));
        if (stage == StageDiedIn) {
            ASSERT_NO_FATAL_FAILURE(dieAndRetry(stage));
        }
        ASSERT_NO_FATAL_FAILURE(clear(stage));
    }

    // Even the last clear ends on the map first, which then gives way to this screen without a
    // touch.
    ASSERT_TRUE(runUntilScreen(SceneTags::AllClearTag, 3));
    ASSERT_TRUE(runUntil([] { return !inSight("ending_icon_title.png").empty(); }, 43));
    expectedReports.push_back("reportScore(92, 100)");  // twelve clears in thirteen tries
    // The number of tries itself: one for each stage and a second for the stage died in.
    expectedReports.push_back("reportScore(13, 101)");
    EXPECT_THAT(reportsToJava(), ElementsAreArray(expectedReports));

    pressAndWaitFor("ending_icon_title.png", SceneTags::TitleTag);
    tapPicture("title_btn_lantern.png");
    EXPECT_EQ(java.calls.back(), "launchLantern()");

    reopenSavedProgress();
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), StageCount + 1);
    EXPECT_TRUE(PrivateUserDefault::getAllFinishDone(Normal));
    for (int stage = 1; stage <= StageCount; ++stage) {
        SCOPED_TRACE(format("stage %d", stage));
        EXPECT_EQ(PrivateUserDefault::getStageTrials(stage), stage == StageDiedIn ? 2 : 1);
        EXPECT_EQ(PrivateUserDefault::getFinishCount(stage), 1);
        EXPECT_GT(PrivateUserDefault::getBestRecord(stage), 4000);
        EXPECT_TRUE(PrivateUserDefault::getInitialPlay(stage));
    }
}
