/*
 * Shows the result of a stage, as a scene or as an overlay, and checks what is in sight, which
 * sounds and Java calls come and where the buttons lead. The tests go through showResult, which
 * starts from an empty scene with cleared records, so that the calls and sounds compared belong to
 * the result alone. The advertising splash depends on a random draw, and openSplash repeats the
 * result until it comes. Sharing takes place in two stages, a tap and then the next step, and the
 * last tests interfere between or before them.
 */
#include "Classes/Game/Scenes/EndingScene.h"

#include <functional>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/Game/Layers/EndingLayer.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/FileSetUp.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/Process.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

class Result : public FrontEndTest {
protected:
    // The empty scene takes the place of the former screen before the records are cleared, so
    // whatever that screen does on leaving is forgotten too.
    void showResult(int stage, bool isCleared) {
        show(Scene::create());
        forgetCallsAndSounds();
        show(EndingScene::createScene(Normal, stage, isCleared));
    }

    // Tells by the latest Java call, showIconAd(5), whether the splash has come. It shows a new
    // game over each time, so calling it again means a new draw.
    bool splashComes() {
        showResult(1, false);
        runFor(0.32f);
        return java.calls.back() == "showIconAd(5)";
    }

    // The splash comes about one time in three, so 50 failures in a row have a chance of about
    // (2/3)^50, or two in a billion. ASSERT_LT leaves this method only; the calling test goes on.
    void openSplash() {
        java.allowsSplash = true;
        for (int tries = 1; !splashComes(); ++tries) ASSERT_LT(tries, 50);
        forgetCallsAndSounds();
    }

    const std::filesystem::path screenshot = writableFolder / "bestshot.jpg";
};

TEST_F(Result, TheOverlayShowsThePercentageTheTriesAndWhoStandsThere) {
    for (bool isCleared : {true, false}) {
        show(Scene::create());
        forgetCallsAndSounds();
        Node* overlay = mainLoop().runningScene()->addTagged(EndingLayer::create(isCleared, 0, 17), 0);
        runFor(0.4f);
        EXPECT_THAT(textsInSight(), ElementsAre("0", "17"));
        EXPECT_THAT(sounds, ElementsAre(isCleared ? "SE_Success.mp3" : "SE_Fail.mp3"));
        EXPECT_EQ(inSight("main_goal_princess.png").size(), isCleared ? 1u : 0u);
        EXPECT_EQ(inSight("main_char_die_1.png").size(), isCleared ? 0u : 2u);

        overlay->removeFromParent();
        // Compared after the removal, so the single call covers the whole life of the overlay.
        EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)"));
    }
}

TEST_F(Result, AClearShowsStageAndTriesWithoutAdsAndRanksThatStage) {
    // Java would allow the splash here, so its absence from the calls below is due to the clear
    // and not to a refusal.
    java.allowsSplash = true;
    clearStagesUpTo(11, 23);
    showResult(11, true);
    runFor(1);
    EXPECT_THAT(textsInSight(), ElementsAre("11", "23"));
    EXPECT_THAT(sounds, ElementsAre("BGM_Clear.mp3"));
    EXPECT_THAT(inSight("ending_stump.png"), IsEmpty());

    tapPicture("ending_icon_ranking.png");
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)", "showLeaderBoard(11)"));
}

TEST_F(Result, AFinishedWorldShowsItsCastleAndAStampThatFitsTheWindow) {
    setWindowWidth(426);
    // Stages 4 and 12 end the first and the third world, which gives castles 1 and 3. The stamp
    // takes 0.24 of the window's width, 102.24 at 426.
    for (auto [stage, castle] : {std::pair{4, "select_castle_1.png"}, {12, "select_castle_3.png"}}) {
        showResult(stage, true);
        runFor(0.3f);
        EXPECT_EQ(inSight(castle).size(), 1u);
        EXPECT_NEAR(inSight("ending_stump.png").at(0)->bounds().size.width, 0.24f * 426, 0.01f);
        EXPECT_EQ(timesHeard("SE_Star.mp3"), 1);
    }
}

TEST_F(Result, NextShowsTheUnlockingOnlyAfterAStagesFirstClear) {
    clearStagesUpTo(1);
    // The stage counts as cleared once in the first round, and the update at the end of the round
    // makes it twice. The sound that opens the map's movie tells the two apart: SE_Peace for the
    // unlocking, SE_Star without it.
    for (const char* firstSoundOfMovie : {"SE_Peace.mp3", "SE_Star.mp3"}) {
        showResult(1, true);
        tapPicture("ending_icon_next.png");
        EXPECT_THAT(secondsUntilScreen(SceneTags::SelectTag), TakesSeconds(0.3));
        EXPECT_EQ(sounds.back(), firstSoundOfMovie);
        ResultManager::getInstance()->updateStageFinishCount(1);
    }
}

TEST_F(Result, GameOverAsksForItsAdsInOrderAndLeadsToTheTitle) {
    showResult(1, false);
    runFor(1);
    EXPECT_THAT(java.calls,
                ElementsAre("showIconAd(2)", "showAdSplashEnding(5)", "getCanAdRectSplashShow()"));
    EXPECT_EQ(audio().audibleMusic(), "BGM_Ending.mp3");
    EXPECT_EQ(inSight("ending_nativead_frame.png").size(), 1u);

    tapPicture("ending_btn_title_jp.png");
    EXPECT_THAT(secondsUntilScreen(SceneTags::TitleTag), TakesSeconds(0.3));
}

TEST_F(Result, TheSplashComesOneTimeInThreeAndOnlyIfJavaAllowsIt) {
    for (bool isAllowed : {false, true}) {
        java.allowsSplash = isAllowed;
        // Draws two numbers, then seeds again so that the screen meets the same ones. A first
        // number divisible by 3 means a splash.
        for (unsigned seed = 0; seed < 12; ++seed) {
            Random::seed(seed);
            const std::uint32_t draws[] = {Random::next(), Random::next()};
            Random::seed(seed);
            EXPECT_EQ(splashComes(), isAllowed && draws[0] % 3 == 0) << "seed " << seed;
            // The next number shows how many the screen has used: draws[1] if it took one,
            // draws[0] if it took none. Another draw made during the 0.32 seconds would upset this
            // check as well.
            EXPECT_EQ(Random::next(), draws[isAllowed ? 1 : 0])
                << "a number is drawn only once Java says yes";
        }
    }
}

TEST_F(Result, TheSplashBlocksTheButtonsUntilItIsClosed) {
    openSplash();
    // The tap falls on a button beneath the splash and must have no effect for a whole second.
    tapPicture("ending_btn_title_jp.png");
    EXPECT_FALSE(runUntilScreen(SceneTags::TitleTag, 1));

    // Closes the splash with its button near the upper left corner. The icon advertisement of the
    // game over, showIconAd(2), is then asked for again.
    tap(Point{17, 303});
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(2)"));
    tapPicture("ending_btn_title_jp.png");
    EXPECT_TRUE(runUntilScreen(SceneTags::TitleTag, 1));
}

TEST_F(Result, GoingToTheBackgroundClosesTheSplash) {
    openSplash();
    // The second trip finds the splash closed already and must not ask for the icon advertisement
    // again, so one call is expected and not two.
    for (int trip = 0; trip < 2; ++trip) {
        app.onEnteredBackground();
        app.onEnteringForeground();
    }
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(2)"));
    tapPicture("ending_btn_title_jp.png");
    EXPECT_TRUE(runUntilScreen(SceneTags::TitleTag, 1));
}

TEST_F(Result, SharingHandsJavaAJpegOfThePictureWithoutTheButtons) {
    needGraphics();
    // With this mask a file created with the usual 0666 ends up as 0644, so the permissions
    // checked below do not depend on the account that runs the test.
    const Umask usual(022);
    showResult(1, true);
    const Image onScreen = picture();
    java.calls.clear();
    tapPicture("ending_icon_twitter.png");
    // Nothing goes to Java at the tap itself. The picture is taken in the next step, when the
    // buttons are out of it.
    EXPECT_THAT(java.calls, IsEmpty());
    step();
    EXPECT_THAT(java.calls,
                ElementsAre("launchTwitterWithImage(Android アプリゲーム「ぽこぺん」 #ぽこぺん, " +
                            screenshot.string() + ")"));

    // These three bytes open a JPEG, so the contents are checked and not just the name.
    EXPECT_THAT(Files::read(screenshot).value(), testing::StartsWith("\xFF\xD8\xFF"));
    const Image shared = Image::load(screenshot).value();
    ASSERT_EQ(std::pair(shared.width, shared.height), std::pair(onScreen.width, onScreen.height));
    const auto differenceAt = [&](int column, int row) {
        const Color a = shared.colorAt(column, row), b = onScreen.colorAt(column, row);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // JPEG changes colours slightly, so the sky may differ by less than 20 over the three channels
    // together. Where the button was, the difference must be clearly larger.
    EXPECT_LT(differenceAt(20, 20), 20) << "sky";
    // The picture has two pixels for each unit of the 568 by 320 window, so the button is looked
    // for at column 1052 and row 556.
    EXPECT_GT(differenceAt(2 * (568 - 42), 2 * (320 - 42)), 60) << "the ranking button";

    // A player who is not the system's owner can read it too.
    EXPECT_EQ(permissionsOf(screenshot), 0644u);
    if (!mayActAsAnotherUser()) return;
    // Others must be able to pass through the folder as well, or the file's own 0644 would not be
    // enough for them to open it.
    ASSERT_EQ(chmod(writableFolder.path.c_str(), 0755), 0);
    const auto readBack = [&] { EXPECT_THAT(Files::read(screenshot), Optional(StartsWith("\xFF\xD8\xFF"))); };
    EXPECT_TRUE(passesAsNobody(readBack));
}

// What stands at the picture's name, or at the end of its links, is left as it is.
TEST_F(Result, NothingIsSharedWhenTheFileCannotBeWritten) {
    needGraphics();
    // Opening a named pipe for writing waits for a reader, so a writer that simply opened the
    // picture's name could hang here.
    const std::filesystem::path pipe = writableFolder / "pipe";
    makePipe(pipe);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(screenshot); }},
        {"a link to a named pipe", [&] { std::filesystem::create_symlink(pipe, screenshot); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        // status follows links, so for the second case this is the kind of the pipe at the end of
        // the link.
        const auto kind = std::filesystem::status(screenshot).type();
        showResult(1, true);
        java.calls.clear();

        LogRecord log;
        tapPicture("ending_icon_twitter.png");
        step(2);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("bestshot.jpg"))) << name;
        EXPECT_THAT(java.calls, IsEmpty()) << name;
        EXPECT_EQ(std::filesystem::status(screenshot).type(), kind) << name;
        // Removes the empty folder or the link itself, not the pipe that the link leads to, and
        // frees the name for the next case.
        std::filesystem::remove(screenshot);
    }
}

// As when the launch has found that the folder cannot be made, and has said why.
TEST_F(Result, NothingIsSharedNorAnyFolderMadeWhereTheFolderCannotBeMade) {
    needGraphics();
    const std::filesystem::path folder = writableFolder / "home/.local/share/quillmoor";
    const std::string fault = "HOME is not set, and the account's home folder " +
                              (writableFolder / "home").string() + " is not there";
    // Hands over the folder together with the reason it cannot be used, which the complaint about
    // the picture has to repeat.
    Files::setWritableFolder(folder, fault);
    showResult(1, true);
    java.calls.clear();

    const LogRecord log;
    tapPicture("ending_icon_twitter.png");
    step(2);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr((folder / "bestshot.jpg").string() + " is not saved"),
                                              HasSubstr(fault))));
    EXPECT_THAT(java.calls, IsEmpty());
    // Even the parent folders, such as home, must not have been created on the way.
    EXPECT_TRUE(std::filesystem::is_empty(writableFolder.path));
}

TEST_F(Result, NothingIsSharedForAScreenThatHasGoneMeanwhile) {
    needGraphics();
    showResult(1, true);
    tapPicture("ending_icon_twitter.png");
    // Removes the screen between the tap and the step that would take the picture, and drains the
    // pool so that nothing there keeps it alive. The pending share has to cope with its absence.
    // Calls made on leaving are cleared before the step.
    runningScreen(SceneTags::EndingTag)->removeFromParent();
    Counted::drainPool();
    java.calls.clear();
    step(2);
    EXPECT_THAT(java.calls, IsEmpty());
}
