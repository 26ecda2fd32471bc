/*
 * Plays, pauses and stops sounds through the engine's audio and checks the result in three places:
 * the state of SDL_mixer, the log and stderr. Each test names an SDL driver to the fixture's open,
 * which sets it and opens the device. The dummy driver lets the mixer be asked what it plays
 * without a sound card, while a driver that does not exist and the alsa one show how a missing
 * device is told.
 */
#include "Engine/Audio/Audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "Engine/Core/Files.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Speaker : public EngineTest {
protected:
    static void open(const char* driver) {
        // SDL reads this variable when its audio starts, so it has to be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", driver, true);
        audio().openDevice();
    }
    // The mixer counts paused music as playing, so both questions are needed.
    static bool isMusicHeard() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    // What reaches stderr past the log while it runs.
    std::string printedDuring(const std::function<void()>& run) const {
        const std::filesystem::path file = writableFolder / "stderr.txt";
        std::fflush(stderr);
        // Keeps a second descriptor for the real stderr, since the dup2 below closes the first.
        // The library writes to the descriptor itself, so swapping a C++ stream would catch
        // nothing.
        const int saved = dup(STDERR_FILENO);
        const int printed = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(printed, STDERR_FILENO);
        close(printed);
        run();
        // Pushes out what is still buffered while descriptor 2 leads to the file; later it would
        // land on the real stderr.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        return Files::read(file).value_or("");
    }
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
    // Forty rounds are far more than the eight channels that SDL_mixer starts with, so paused
    // effects that kept theirs would use them up.
    for (int pause = 0; pause < 40; ++pause) {
        audio().playEffect("SE_Helicopter.mp3", true);
        audio().pauseAllEffects();
    }
    audio().playEffect("SE_Helicopter.mp3", true);
    // Mix_Playing counts paused channels too, so the difference is what can be heard: the last
    // effect alone.
    EXPECT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 1);
}

TEST_F(Speaker, WithoutADeviceItSaysSoOnceAndPlaysOn) {
    LogRecord log;
    open("none-such");
    audio().playMusic("BGM_Title.mp3", true);
    audio().playEffect("SE_Jump.wav", false);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no audio device")));
}

// Where there is a sound card, the device opens, and the library has nothing to say.
TEST_F(Speaker, TheSoundLibrarysSearchForASoundCardIsADiagnostic) {
    LogRecord log;
    EXPECT_THAT(printedDuring([] { open("alsa"); }), Not(HasSubstr("ALSA")));
    EXPECT_THAT(log.errors, AnyOf(IsEmpty(), ElementsAre(HasSubstr("no audio device"))));
    if (!log.errors.empty()) {
        EXPECT_THAT(log.diagnostics, Contains(StartsWith("alsa: ")));
    }
}

TEST_F(Speaker, AMissingOrBrokenSoundIsNamedOnce) {
    open("dummy");
    Files::setSearchPaths({writableFolder.path});
    Files::write(writableFolder / "broken.wav", "this is not a sound at all");
    LogRecord log;
    // Each name comes twice, so two errors for four calls show that a repeat is silent.
    for (const char* name : {"absent.wav", "broken.wav", "absent.wav", "broken.wav"})
        audio().playEffect(name, false);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("absent.wav"), HasSubstr("broken.wav")));
}
