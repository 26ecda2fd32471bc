/*
 * Plays the game in a window on a test desktop by clicking, resizing, minimising and closing it.
 * The results are read from the game's printed lines, from the colours on the desktop, and from
 * the sound and progress files that it writes. Because the game runs in another process, steps
 * that depend on its progress wait for a line or poll for a condition. The fixture gives its tests
 * a fresh game each, while the last two tests start their own with other settings.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/SceneTags.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Store.h"
#include "Tests/Host/Desktop.h"
#include "Tests/Host/HangingSound.h"

using namespace testing;

namespace {

// Tells a drawn picture from a plain area by its number of different colours: a bar has 1, a
// picture must have more than this.
constexpr int ColorsOfAPicture = 100;

// The game as a player starts it: Java, the library and a window.
class RealWindow : public Test {
protected:
    // A fatal failure here skips the test's body, but TearDown still runs and prints what the game
    // said.
    void SetUp() override { ASSERT_TRUE(game.awaitLine(arrivalOf(SceneTags::TitleTag))); }

    void TearDown() override {
        EXPECT_THAT(game.output(), Each(Not(StartsWith("error"))));
        if (!HasFailure()) return;
        for (const std::string& line : game.output()) std::puts(line.c_str());
    }

    static std::string arrivalOf(SceneTags screen) {
        return "host: screen " + std::to_string(static_cast<int>(screen)) + " is shown";
    }

    // A screen takes no touches while its opening movie runs, so a player clicks again.
    bool clickUntil(const std::string& line, int x, int y) {
        // The line is looked for before each click, so clicking stops once it has appeared. A line
        // printed earlier counts as well: then no click is made at all.
        return eventually([&] {
            if (game.countLines(line) > 0) return true;
            desktop.click(x, y);
            return false;
        });
    }

    bool showsPicture() const {
        return eventually([&] { return desktop.countColors(0, 0, 1136, 640) > ColorsOfAPicture; });
    }

    // Reads 16-bit little-endian samples from an offset that must fall between two samples. A
    // missing file counts as silence, and an odd last byte is left out.
    int loudestSample(std::size_t firstByte) const {
        const std::string mix = engine::Files::read(files / "mix.raw").value_or("");
        int loudest = 0;
        for (std::size_t i = firstByte; i + 1 < mix.size(); i += 2) {
            // The low byte is made unsigned, or its sign would overwrite the high byte. Bytes 0x18
            // 0xFC give 0xFC18, which is -1000, and so a loudness of 1000.
            loudest = std::max(loudest, std::abs(std::int16_t(std::uint8_t(mix[i]) | mix[i + 1] << 8)));
        }
        return loudest;
    }

    // The order of these members matters: the game's settings use both the folder and the desktop,
    // which must be built before it and outlive it.
    const TempFolder files;
    const Desktop desktop;
    Process game{{QUILLMOOR_ROOT "/play.sh"},
                 {desktop.setting(), "QUILLMOOR_LOG=1", "XDG_DATA_HOME=" + files.path.string(),
                  "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + (files / "mix.raw").string()}};
};

}  // namespace

TEST_F(RealWindow, PlayerClicksIntoStageOneSeesAndHearsItAndTheTryIsSaved) {
    EXPECT_TRUE(showsPicture());
    // The desktop lists the window under the game's name, not under "java".
    EXPECT_EQ(desktop.windowClass(), "Quillmoor");
    ASSERT_TRUE(clickUntil(arrivalOf(SceneTags::SelectTag), 962, 504));  // Start
    ASSERT_TRUE(clickUntil("java: showIconAd(3)", 142, 520));  // stage 1, which opens the loading overlay
    ASSERT_TRUE(clickUntil(arrivalOf(SceneTags::GameTag), 962, 504));  // its Start
    // Marks where the stage's sound begins, so that what the title and the menus have already
    // written cannot satisfy the loudness check.
    const auto mixBeforeStage = file_size(files / "mix.raw");
    EXPECT_EQ(game.countLines("java: sendStartTracking(1)"), 1);
    EXPECT_TRUE(showsPicture());

    desktop.click(568, 320);  // the help goes, and the hero runs into the first danger
    ASSERT_TRUE(game.awaitLine(arrivalOf(SceneTags::EndingTag)));
    desktop.closeWindow();
    EXPECT_EQ(game.exitStatus(), 0);

    EXPECT_GT(loudestSample(mixBeforeStage), 1000);
    // Only after the game has ended does this process turn its own shared store to the game's
    // file, so the trials read next are those that were saved.
    engine::Store::shared() = engine::Store(files / "quillmoor/progress.json");
    EXPECT_EQ(PrivateUserDefault::getStageTrials(1), 1);
}

TEST_F(RealWindow, ResizedInTheBackgroundItIsRedrawnBetweenBarsAndClicksFollowThePicture) {
    // Focus is given first so that taking it away is a real change.
    desktop.setWindowFocused(true);
    desktop.setWindowFocused(false);
    ASSERT_TRUE(game.awaitLine("host: in the background"));

    // The 1136x640 picture shrinks to 568x320, which leaves (720 - 320) / 2 = 200 above and below.
    desktop.resizeWindow(568, 720);  // half the size, between bars of 200
    EXPECT_TRUE(eventually([&] {
        return desktop.countColors(0, 0, 568, 200) == 1 && desktop.countColors(0, 520, 568, 200) == 1 &&
               desktop.countColors(0, 200, 568, 320) > ColorsOfAPicture;
    }));

    desktop.setWindowFocused(true);
    // The same Start button as at 962, 504 in the full window: 962 / 2 = 481, and 504 / 2 + 200 =
    // 452.
    ASSERT_TRUE(clickUntil(arrivalOf(SceneTags::SelectTag), 481, 452));
    EXPECT_EQ(game.countLines("host: in the foreground"), 1);

    desktop.setWindowFocused(false);
    // The line from the first time is still in the output, so a second one is asked for.
    ASSERT_TRUE(game.awaitLine("host: in the background", 2));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(RealWindow, MinimisedItGoesToTheBackgroundAndRestoredItComesBack) {
    desktop.setWindowMinimised(true);
    ASSERT_TRUE(game.awaitLine("host: in the background"));
    desktop.setWindowMinimised(false);
    ASSERT_TRUE(game.awaitLine("host: in the foreground"));
    // The printed line alone would not show that the restored window takes clicks again.
    ASSERT_TRUE(clickUntil(arrivalOf(SceneTags::SelectTag), 962, 504));  // Start
    desktop.closeWindow();
    EXPECT_EQ(game.exitStatus(), 0);
}

// The desktop has room for 1600 x 450 of the 32:9 screen, and the game is 1080 wide in its middle.
TEST(RealWindowOfAnotherShape, ShowsTheGameBetweenBarsFromTheStart) {
    const TempFolder files;
    const Desktop desktop;
    Process game({QUILLMOOR_ROOT "/play.sh", "--size", "3840x1080"},
                 {desktop.setting(), "QUILLMOOR_LOG=1", "XDG_DATA_HOME=" + files.path.string(),
                  "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.awaitLine("host: screen 0 is shown"));
    // At 1600 / 3840 the screen is 450 high and the game 2592 * 1600 / 3840 = 1080 wide, so each
    // bar takes (1600 - 1080) / 2 = 260 and the right one starts at 1340.
    EXPECT_TRUE(eventually([&] {
        return desktop.countColors(0, 0, 260, 450) == 1 && desktop.countColors(1340, 0, 260, 450) == 1 &&
               desktop.countColors(260, 0, 1080, 450) > ColorsOfAPicture;
    }));
    desktop.closeWindow();
    EXPECT_EQ(game.exitStatus(), 0);
}

// Closing the window, the game lets go of its scenes and then closes the sound device, which here hangs.
TEST(RealWindowClosed, ASignalEndsTheGameWhileItCloses) {
    const TempFolder files;
    const Desktop desktop;
    const HangingSound sound;
    Strings settings = sound.settings();
    settings.insert(settings.end(),
                    {desktop.setting(), "QUILLMOOR_LOG=1", "XDG_DATA_HOME=" + files.path.string()});
    Process game({QUILLMOOR_ROOT "/play.sh"}, settings);
    ASSERT_TRUE(game.awaitLine("host: screen 0 is shown"));
    ASSERT_TRUE(sound.awaitHang());
    desktop.closeWindow();
    // A signal sent before this line could still be taken as a request to quit, which ends with 0.
    ASSERT_TRUE(game.awaitLine("host: the game closes"));
    game.signal(SIGTERM);
    // The shell's status for a process that a signal killed, here 128 + 15 = 143, and not the 0 of
    // a game that quits when asked.
    EXPECT_EQ(game.exitStatus(), 128 + SIGTERM);
}
