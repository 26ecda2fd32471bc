/*
 * Checks the title screen through its buttons, its music and the calls it makes to the platform.
 * The fixture has already launched the app, so the title is running and its first call is on
 * record when a test begins; tests that need other settings or progress store them and then show a
 * new title. The sound switch is followed through the stored setting, the music, the icon's colour
 * and the looping helicopter, which have to agree after every flip.
 */
#include "Classes/Game/Scenes/TitleScene.h"

#include <SDL_mixer.h>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/FrontEndTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Title = FrontEndTest;

TEST_F(Title, TheLaunchShowsItWithMusicAndWithoutASplashAd) {
    runFor(1);
    EXPECT_TRUE(runningScreen<TitleScene>(SceneTags::TitleTag));
    EXPECT_EQ(audio().audibleMusic(), "BGM_Title.mp3");
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(1)"));
}

TEST_F(Title, ALaterVisitAsksForASplashAd) {
    show(TitleScene::scene());
    // The first two calls are those of the launch and of this visit, so the wait is for a third,
    // the splash ad.
    EXPECT_THAT(secondsUntil([&] { return java.calls.size() > 2; }), TakesSeconds(0.45));
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(1)", "showIconAd(1)", "showAdSplash(1)"));
}

TEST_F(Title, StartOpensTheMapOnce) {
    step();
    sounds.clear();
    tapPicture("title_btn_start_jp.png");
    // The second touch lands while the screen is already leaving, and must neither sound nor start
    // another change.
    tapPicture("title_btn_start_jp.png");
    EXPECT_THAT(sounds, ElementsAre("SE_Enter.mp3"));
    EXPECT_THAT(secondsUntilScreen(SceneTags::SelectTag), TakesSeconds(0.8));
}

TEST_F(Title, SwitchingTheSoundOnStartsTheMusicAlsoWhenEnteredInSilence) {
    PrivateUserDefault::setSound(false);
    show(TitleScene::scene());
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(inSight("title_icon_sound.png").at(0)->color(), Gray);

    // The title was entered in silence, so the first touch has to start music that this screen has
    // never played. The later rounds prove that the switch works in both directions.
    for (bool isOn : {true, false, true}) {
        tapPicture("title_icon_sound.png");
        EXPECT_EQ(PrivateUserDefault::getSound(), isOn);
        EXPECT_EQ(audio().audibleMusic(), isOn ? "BGM_Title.mp3" : "");
        EXPECT_EQ(inSight("title_icon_sound.png").at(0)->color(), isOn ? White : Gray);
    }
}

TEST_F(Title, SharesTheTextOfItsPlatformAndNoFile) {
    const std::pair<Platform, const char*> cases[] = {
        {Platform::Android, "launchTwitter(Android アプリゲーム「ぽこぺん」 #ぽこぺん)"},
        {Platform::IPhone, "launchTwitter(iPhone アプリゲーム「ぽこぺん」 #ぽこぺん)"},
        {Platform::IPad, "launchTwitter(iPhone アプリゲーム「ぽこぺん」 #ぽこぺん)"},
        {Platform{1}, "launchTwitter()"},
    };
    // The iPad shares the iPhone's text, and a platform without a text of its own still makes the
    // call, with nothing in it.
    for (auto [platform, call] : cases) {
        device.platform = platform;
        show(TitleScene::scene());
        java.calls.clear();
        tapPicture("title_icon_twitter.png");
        tapPicture("title_icon_ranking.png");
        step(2);
        EXPECT_THAT(java.calls, ElementsAre(call, "showAllLeaderBoard()"));
    }
    // Neither showing the title nor sharing may leave a file behind, so the folder must still be
    // empty after all the rounds.
    EXPECT_TRUE(std::filesystem::is_empty(writableFolder.path));
}

TEST_F(Title, OffersTheLanternOnceEveryStageIsCleared) {
    // Eleven is one short of the twelve stages, the last count at which the button must stay away.
    clearStagesUpTo(11);
    show(TitleScene::scene());
    EXPECT_THAT(inSight("title_btn_lantern.png"), IsEmpty());

    clearStagesUpTo(12);
    show(TitleScene::scene());
    tapPicture("title_btn_lantern.png");
    EXPECT_EQ(java.calls.back(), "launchLantern()");
}

TEST_F(Title, TheHelicopterStartsAfterFortyThreeSeconds) {
    step();
    EXPECT_THAT(secondsUntil([&] { return timesHeard("SE_Helicopter.mp3") > 0; }), TakesSeconds(43));
    // The propellers run through a series of frames, so the test waits for a later frame to prove
    // that they turn.
    EXPECT_TRUE(runUntil([] { return !inSight("title_propeller_3.png").empty(); }, 0.5f));
    EXPECT_TRUE(runUntil([] { return !inSight("title_tail_propeller_3.png").empty(); }, 0.5f));
}

TEST_F(Title, TheSoundSwitchSilencesTheHelicopterAndStartsItAgainWhileThePropellersTurn) {
    // SDL reads this variable when it opens the audio, so it must be set before openDevice. The
    // dummy driver gives the mixer working channels on a machine without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio().openDevice();
    const std::vector<std::string> helicopter{"SE_Helicopter.mp3"}, silence;
    const auto flipTheSwitch = [] {
        tapPicture("title_icon_sound.png");
        const bool isOn = PrivateUserDefault::getSound();
        if (!isOn) {
            // A channel of -1 asks SDL_mixer for the number of channels playing, so this catches
            // an effect that audio() no longer lists but the mixer still plays.
            EXPECT_EQ(Mix_Playing(-1), 0) << "an effect plays on";
        }
        return isOn;
    };
    for (const bool isOnAtEntry : {true, false}) {
        SCOPED_TRACE(isOnAtEntry);
        PrivateUserDefault::setSound(isOnAtEntry);
        show(TitleScene::scene());
        // Two flips bring the setting back to what it was at entry. The second or first of them
        // switches the sound on, which must not start the helicopter ahead of its time.
        flipTheSwitch();
        flipTheSwitch();
        EXPECT_THAT(audio().loopingEffects(), IsEmpty()) << "before the propellers turn";

        // One second past the 43 at which the helicopter starts.
        runFor(44);
        EXPECT_EQ(audio().loopingEffects(), isOnAtEntry ? helicopter : silence);
        // Entered with sound, the flips go off, on, off; entered in silence they go on, off, on.
        // In the second case the first flip must start a loop whose beginning was never heard.
        for (int flips = 0; flips < 3; ++flips) {
            const bool isOn = flipTheSwitch();
            EXPECT_EQ(audio().loopingEffects(), isOn ? helicopter : silence) << "after flip " << flips;
        }
    }
}
