/*
 * Starts the game as a process of its own, mostly through play.sh, and judges it by its printed
 * lines and exit status. A refused start has to end by itself with one error line. A start that
 * should succeed is awaited until screen 0 is shown, and only then gets its signal, so that the
 * signal meets a running game. Those runs use SDL's offscreen driver and need no display.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "Engine/Core/Format.h"
#include "Engine/Loop/MainLoop.h"
#include "Tests/Host/HangingSound.h"
#include "Tests/Host/ReleaseBuild.h"
#include "Tests/Support/Process.h"

using namespace testing;

namespace {

constexpr const char* Play = QUILLMOOR_ROOT "/play.sh";

// ElementsAre with a single matcher allows exactly one line of output, so a stack trace or a
// second message after the right complaint fails too.
void expectOneLineFailure(Process&& game, const std::string& complaint) {
    EXPECT_THAT(game.exitStatus(), AnyOf(1, 2));
    EXPECT_THAT(game.output(), ElementsAre(AllOf(StartsWith("error: "), HasSubstr(complaint))));
}

}  // namespace

TEST(Start, WithoutADisplayTheGameSaysSoAndDoesNotRunUnseen) {
    expectOneLineFailure(Process({Play}), "no display");
    expectOneLineFailure(Process({Play}, {"DISPLAY=nowhere", "SDL_VIDEODRIVER="}), "no display");
}

TEST(Start, BadOptionIsExplainedInOneLine) {
    // The sizes lie just past the limits: 319 is one below the least width and 8193 one above the
    // greatest. 0x0 is well formed and so is refused as too small, while a number too large for an
    // int is refused for its form.
    const std::pair<Strings, const char*> cases[] = {
        {{Play, "--füll"}, "unknown option --füll"},
        {{Play, "--size"}, "a width and a height"},
        {{Play, "--size", "1024x768x2"}, "a width and a height"},
        {{Play, "--size", "99999999999x768"}, "a width and a height"},
        {{Play, "--size", "0x0"}, "at least"},
        {{Play, "--size", "319x1000"}, "at least 320x240"},
        {{Play, "--size", "8193x1000"}, "at most 8192 wide"},
        {{Play, "--size=1024x768x2"}, "a width and a height"},
    };
    for (const auto& [command, complaint] : cases) expectOneLineFailure(Process(command), complaint);
}

TEST(Start, LibraryWithoutItsResourcesSaysWhereItLooked) {
    const TempFolder tree;
    // The library is copied alone into the same build/release layout, and is expected to look for
    // Resources two folders above itself, at the root of this tree.
    const std::filesystem::path build = tree / "build/release";
    create_directories(build);
    copy(ReleaseBuild / "libquillmoor.so", build);

    // The classes come from the real build, but the library path leads to the copy. The expected
    // path is made canonical because a temporary folder may be reached through a symbolic link.
    expectOneLineFailure(Process({"java", "-Djava.library.path=" + build.string(), "-cp",
                                  ReleaseBuild / "quillmoor.jar", "quillmoor.Quillmoor"}),
                         canonical(tree.path) / "Resources");
}

TEST(Start, HelpTellsTheOptionsAndStartsNothing) {
    // The valid size comes first, so help has to win over an option already read.
    Process help({Play, "--size", "1024x768", "--help"});
    EXPECT_EQ(help.exitStatus(), 0);
    // The shell cannot read the game's default screen, and so names it too.
    const engine::Size screen = engine::DefaultFrameSize;
    EXPECT_THAT(
        help.output(),
        AllOf(Contains("usage: ./play.sh [--size WxH]"), Contains(HasSubstr("4:3 to 2.4:1")),
              Contains(StartsWith(engine::format("%gx%g unless told", screen.width, screen.height)))));
}

TEST(Start, RunsOffTheScreenWhenAskedToAndEndsCleanlyOnASignal) {
    // Both shapes are within the limits, 1024x768 being exactly 4:3 and 3440x1440 about 2.39:1, so
    // no line may speak of bars.
    const std::pair<Strings, int> cases[] = {{{Play, "--size", "1024x768"}, SIGINT},
                                             {{Play, "--size=3440x1440"}, SIGTERM}};
    for (const auto& [command, signal] : cases) {
        Process game(command, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "QUILLMOOR_LOG=1"});
        ASSERT_TRUE(game.awaitLine("host: screen 0 is shown")) << PrintToString(game.output());
        game.signal(signal);
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_THAT(game.output(), Each(Not(HasSubstr("between bars"))));
    }
}

TEST(Start, AScreenOfAnotherShapeStartsBetweenBarsAndSaysSoInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"3840x1080", "--size 3840x1080 is wider than 2.4:1, so the game is shown at 2592x1080 between bars"},
        {"1080x1920", "--size 1080x1920 is narrower than 4:3, so the game is shown at 1080x810 between bars"},
    };
    for (const auto& [size, line] : cases) {
        Process game({Play, "--size", size},
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "QUILLMOOR_LOG=1"});
        ASSERT_TRUE(game.awaitLine("host: screen 0 is shown")) << PrintToString(game.output());
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitStatus(), 0);
        EXPECT_EQ(game.countLines(line), 1) << PrintToString(game.output());
        EXPECT_THAT(game.output(), Each(Not(StartsWith("error"))));
    }
}

TEST(Start, ASignalEndsTheGameAtOnceWithoutClosingTheSoundDevice) {
    // Declared before the game and so destroyed after it: the pipe keeps its reader for as long as
    // `game` exists.
    const HangingSound sound;
    Strings settings = sound.settings();
    settings.insert(settings.end(), {"SDL_VIDEODRIVER=offscreen", "QUILLMOOR_LOG=1"});
    Process game({Play}, settings);
    ASSERT_TRUE(game.awaitLine("host: screen 0 is shown")) << PrintToString(game.output());
    // Until the pipe is full, closing the sound device might still succeed, and the test would
    // prove nothing.
    ASSERT_TRUE(sound.awaitHang());
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
}
