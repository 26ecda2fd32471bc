#include "Engine/Audio/Audio.h"

#include <SDL_mixer.h>

#include "Engine/Core/Files.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Speaker : public EngineTest {
protected:
    static void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        audio().openDevice();
    }
    static bool isMusicHeard() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
};

TEST_F(Speaker, OnlyPausedMusicResumes) {
    open("dummy");
    audio().resumeMusic();
    EXPECT_FALSE(isMusicHeard());

    audio().playMusic("BGM_Title.mp3", true);
    audio().pauseMusic();
    EXPECT_FALSE(isMusicHeard());
    audio().resumeMusic();
    EXPECT_TRUE(isMusicHeard());

    audio().pauseMusic();
    audio().playMusic("BGM_Select.mp3", true);
    EXPECT_TRUE(isMusicHeard());
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(isMusicHeard());
}

TEST_F(Speaker, PausedEffectsGiveUpTheirChannels) {
    open("dummy");
    for (int pause = 0; pause < 40; ++pause) {
        audio().playEffect("SE_Helicopter.mp3", true);
        audio().pauseAllEffects();
    }
    audio().playEffect("SE_Helicopter.mp3", true);
    EXPECT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 1);
}

TEST_F(Speaker, WithoutADeviceItSaysSoOnceAndPlaysOn) {
    LogRecord log;
    open("none-such");
    audio().playMusic("BGM_Title.mp3", true);
    audio().playEffect("SE_Jump.wav", false);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no audio device")));
}

TEST_F(Speaker, AMissingOrBrokenSoundIsNamedOnce) {
    open("dummy");
    Files::setSearchPaths({writableFolder.path});
    Files::write(writableFolder / "broken.wav", "this is not a sound at all");
    LogRecord log;
    for (const char* name : {"absent.wav", "broken.wav", "absent.wav", "broken.wav"})
        audio().playEffect(name, false);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("absent.wav"), HasSubstr("broken.wav")));
}
