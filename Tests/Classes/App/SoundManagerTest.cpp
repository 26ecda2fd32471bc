/*
 * Checks which tunes and effects SoundManager and CommonFunction let through, using the list of
 * started sounds and the tune that can be heard.
 */
#include "Classes/App/SoundManager.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public GameTest {
protected:
    SoundManager& music = *SoundManager::getInstance();
};

TEST_F(Sound, AScreensTuneIsNotRestartedWhileItPlaysButIsAfterAPause) {
    music.startBgm(SceneTags::GameTag, _GameMode::ModeBoss, true);
    // By itself this call would choose BGM_InGame.mp3, but the boss tune of the same screen is
    // playing and is kept.
    music.startBgm(SceneTags::GameTag);
    EXPECT_THAT(sounds, ElementsAre("BGM_InGameBoss.mp3"));

    music.pauseBgm();
    EXPECT_EQ(engine::audio().audibleMusic(), "");
    music.startBgm(SceneTags::GameTag);
    EXPECT_EQ(engine::audio().audibleMusic(), "BGM_InGame.mp3");
}

TEST_F(Sound, TheSwitchSilencesTunesEffectsAndResuming) {
    music.startBgm(SceneTags::TitleTag);
    music.pauseBgm();
    // Forgets the title tune, so the list shows just what starts after the switch is off.
    sounds.clear();

    PrivateUserDefault::setSound(false);
    music.resumeBgm();
    music.startBgm(SceneTags::BossTag);
    // An effect that is not played gives the id 0.
    EXPECT_EQ(CommonFunction::myEffectPlayWithFile("SE_Jump.wav"), 0u);
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(engine::audio().audibleMusic(), "");

    PrivateUserDefault::setSound(true);
    EXPECT_NE(CommonFunction::myEffectPlayWithFile("SE_Jump.wav"), 0u);
}
