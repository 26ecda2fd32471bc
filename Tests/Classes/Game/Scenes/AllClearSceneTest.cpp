/*
 * Plays the ending that follows the twelfth stage and checks its pages, its sounds, its calls to
 * Java and the arithmetic of its totals. The first two tests run the whole scene against the
 * clock. The others make AllClearLayer pages directly, and where they check totals they store
 * counts through PrivateUserDefault, have ResultManager load them and only then create page 4.
 */
#include "Classes/Game/Scenes/AllClearScene.h"

#include <limits>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/Game/Layers/AllClearLayer.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AllClear : public FrontEndTest {
protected:
    // As members of the fixture, the sheets are made after FrontEndTest is set up and are released
    // before it is torn down.
    const SpriteSheet sheets[2]{SpriteSheet("ending_gameimage.plist"),
                                SpriteSheet("allclear_gameimage.plist")};
};

TEST_F(AllClear, ListsEveryWorldsTriesThenReportsTheTotalsOnce) {
    clearStagesUpTo(12);
    // The tries run from 12 down to 1, so that each row on the pages has its own number. Their sum
    // is 12 * 13 / 2 = 78, and 12 clears in 78 tries give 15.38, shown as 15%.
    for (int stage = 1; stage <= 12; ++stage) PrivateUserDefault::setStageTrials(stage, 13 - stage);
    show(AllClearScene::createScene());
    EXPECT_EQ(audio().audibleMusic(), "BGM_Select.mp3");

    runFor(9.5f);
    EXPECT_THAT(textsInSight(), ElementsAre("1", "2", "3", "4", "12回", "11回", "10回", "9回"));
    runFor(10.95f);
    EXPECT_THAT(textsInSight(), ElementsAre("5", "6", "7", "8", "8回", "7回", "6回", "5回"));
    runFor(10.95f);
    EXPECT_THAT(textsInSight(), ElementsAre("9", "10", "11", "12", "4回", "3回", "2回", "1回"));
    runFor(10);
    EXPECT_THAT(textsInSight(), ElementsAre("78回", "15%"));
    EXPECT_EQ(audio().audibleMusic(), "");
    EXPECT_EQ(timesHeard("SE_Success.mp3"), 14);
    EXPECT_EQ(sounds.back(), "SE_Peace.mp3");

    // Taps where the ranking button will be while it is still out of sight. The list of calls
    // below has no showLeaderBoard, so the tap must do nothing.
    tap(Point{568 - 42, 42});
    EXPECT_THAT(inSight("ending_icon_ranking.png"), IsEmpty());
    // The runs above add up to 9.5 + 10.95 + 10.95 + 10 = 41.4 seconds, and the scores are due at
    // 42.35. The first call, showIconAd(0), is there already, hence the wait for more than one.
    EXPECT_THAT(secondsUntil([&] { return java.calls.size() > 1; }), TakesSeconds(42.35 - 41.4));
    // Time enough for a second report to show up, if the scores were sent repeatedly.
    runFor(15);
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)", "reportScore(15, 100)", "reportScore(78, 101)"));
    EXPECT_EQ(audio().audibleMusic(), "BGM_Clear.mp3");
}

TEST_F(AllClear, ItsButtonsShareRankAndLeadToATitleWithTheLantern) {
    needGraphics();
    clearStagesUpTo(12);
    show(AllClearScene::createScene());
    runFor(43);
    java.calls.clear();

    tapPicture("ending_icon_twitter.png");
    // Sharing calls Java in the step after the tap, so without this step the ranking call would
    // come first.
    step();
    tapPicture("ending_icon_ranking.png");
    EXPECT_THAT(java.calls, ElementsAre(StartsWith("launchTwitterWithImage("), "showLeaderBoard(100)"));
    EXPECT_TRUE(Image::load(writableFolder / "bestshot.jpg"));

    tapPicture("ending_icon_title.png");
    EXPECT_THAT(secondsUntilScreen(SceneTags::TitleTag), TakesSeconds(0.3));
    EXPECT_EQ(inSight("title_btn_lantern.png").size(), 1u);
}

TEST_F(AllClear, TheClearRateIsCutToAWholePercentFromOneToAHundred) {
    struct Case {
        int finishes, tries, rate;
    };
    // 20 in 30 is 66.67 and is cut to 66. 12 in 1300 is 0.92, which would be cut to 0 but is
    // raised to 1, as is the case without tries. 30 in 12 would be 250 and is held at 100.
    for (Case each :
         {Case{12, 12, 100}, {12, 50, 24}, {20, 30, 66}, {12, 1300, 1}, {30, 12, 100}, {12, 0, 1}}) {
        PrivateUserDefault::setFinishCount(12, each.finishes);
        PrivateUserDefault::setStageTrials(12, each.tries);
        ResultManager::getInstance()->loadData(Normal);
        EXPECT_EQ(AllClearLayer::create(4)->getScore(), each.rate) << each.finishes << " in " << each.tries;
    }
}

TEST_F(AllClear, TotalsOfCountsAtTheirLimitStayAtTheLargestNumber) {
    constexpr int Most = std::numeric_limits<int>::max();
    struct Case {
        int finishes, tries, rate;
    };
    // Twelve stages at the limit would overflow an int if simply added, so the sum must stop at
    // Most. With one try for each stage the sum is 12, and the rate is held at 100.
    for (Case each : {Case{Most, Most, 100}, {1, Most, 1}, {Most, 1, 100}}) {
        for (int stage = 1; stage <= 12; ++stage) {
            PrivateUserDefault::setFinishCount(stage, each.finishes);
            PrivateUserDefault::setStageTrials(stage, each.tries);
        }
        ResultManager::getInstance()->loadData(Normal);
        const AllClearLayer* page = AllClearLayer::create(4);
        EXPECT_EQ(page->getTrials(), each.tries == Most ? Most : 12) << each.finishes << " in " << each.tries;
        EXPECT_EQ(page->getScore(), each.rate) << each.finishes << " in " << each.tries;
    }
}

TEST_F(AllClear, APageIgnoresARepeatedStepAndReportsAWrongMovie) {
    AllClearLayer* page = AllClearLayer::create(1);
    int endings = 0;
    page->setCallback([&](int) { ++endings; });
    // The same step is given twice on purpose: the callback may run for the first one only.
    page->callMovieAnimation(AllClearMovieType::StageResult, 8);
    page->callMovieAnimation(AllClearMovieType::StageResult, 8);
    EXPECT_EQ(endings, 1);

    LogRecord log;
    page->callMovieAnimation(AllClearMovieType{2}, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("AllClearMovieType : wrong type.")));
}
