/*
 * Presses the buttons that lead from one screen to another and compares the complete list of calls
 * to Java, in order and number. Each case has a function that makes its screen, one that presses,
 * the screen expected next and the calls expected on the way. The recording is cleared once the
 * first screen has settled, so its own entry does not count.
 */
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Tests/Support/FrontEndTest.h"

using namespace engine;
using testing::ElementsAreArray;

// A new screen enters before the old one leaves, so the old one's ad layout comes between the new one's
// two requests.
using ScreenChange = FrontEndTest;

TEST_F(ScreenChange, EveryButtonThatLeavesAScreenTellsJavaInOrder) {
    struct Case {
        const char* name;
        // A function and not a ready scene, so that the screen is made only when its turn comes,
        // after the stages have been cleared.
        std::function<Scene*()> screen;
        std::function<void()> press;
        SceneTags next;
        std::vector<std::string> calls;
    };
    const auto tapping = [](const char* frameName) { return [frameName] { tapPicture(frameName); }; };
    const std::vector<std::string> toTheTitle{"showIconAd(1)", "showIconAd(0)", "showIconAd(1)",
                                              "showAdSplash(1)"};
    const Case cases[] = {
        {"next",
         [] { return EndingScene::createScene(Normal, 3, true); },
         tapping("ending_icon_next.png"),
         SceneTags::SelectTag,
         {"showIconAd(0)", "showIconAd(0)"}},
        {"retry",
         [] { return EndingScene::createScene(Normal, 3, false); },
         tapping("ending_btn_retry_jp.png"),
         SceneTags::GameTag,
         {"showIconAd(0)", "showIconAd(0)", "showAdSplash(5)"}},
        {"title after a loss", [] { return EndingScene::createScene(Normal, 3, false); },
         tapping("ending_btn_title_jp.png"), SceneTags::TitleTag, toTheTitle},
        {"home", [] { return SelectScene::createScene(Normal, false); }, tapping("select_icon_home.png"),
         SceneTags::TitleTag, toTheTitle},
        {"title after the ending", [] { return AllClearScene::createScene(); },
         [this] {
             runFor(43);
             // Clears again, because the long wait for the button belongs to the ending and not to
             // the change of screen.
             forgetCallsAndSounds();
             tapPicture("ending_icon_title.png");
         },
         SceneTags::TitleTag, toTheTitle},
        {"a stage, then start",
         [] { return SelectScene::createScene(Normal, false); },
         [] {
             // The loading screen lies between the map and the stage, so the calls made on its
             // account are in this list too.
             tapStageOnMap(10);
             runFor(8);
             tapPicture("loading_start_jp.png");
         },
         SceneTags::GameTag,
         {"showIconAd(3)", "showIconAd(0)", "showIconAd(0)", "showIconAd(0)", "showIconAd(0)",
          "sendStartTracking(10)"}},
    };

    // Opens the map far enough for stage 10 to be tapped.
    clearStagesUpTo(12);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        show(each.screen());
        runFor(2);
        forgetCallsAndSounds();
        each.press();
        EXPECT_TRUE(runUntilScreen(each.next, 1));
        // Lets calls that come shortly after the change arrive, so that one too many is noticed as
        // well.
        runFor(1);
        EXPECT_THAT(java.calls, ElementsAreArray(each.calls));
    }
}
