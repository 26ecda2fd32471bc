/*
 * Checks how touches are parsed and that a copied replay is independent, then runs the built
 * replay program on stages and battles. The stages come from StageBuilder and reach the program as
 * files in the test's folder. Its status is 0 for a run that is won, 1 for one that is lost or
 * goes on too long, and 2 for bad input, with the reason on stderr. The traces pin the hero's
 * place tick by tick, so a change to his movement shows up here first.
 */
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Format.h"
#include "Tests/Support/FileSetUp.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/ToolTest.h"
#include "Tools/Fixtures/StageBuilder.h"
#include "Tools/Replay/StageFile.h"
#include "Tools/Replay/StageReplay.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(Touches, AreSortedByTickAndAnyOtherLineIsRefused) {
    // The line for tick 9 comes first in the text but last in the result, while the press and
    // release of tick 3 stay in order. Comments, blank lines and a carriage return at the end are
    // skipped.
    EXPECT_EQ(parseTouches("# a run\n\n9 up # late\r\n3 down\n3 up", "a"),
              (Touches{{3, true}, {3, false}, {9, false}}));
    for (const std::string line : {"3", "down", "-1 down", "3 left", "3 up up", "99999999999 up"}) {
        LogRecord log;
        EXPECT_EQ(parseTouches("0 down\n" + line, "a"), std::nullopt);
        EXPECT_THAT(log.errors, testing::ElementsAre(StartsWith("a:2:")));
    }
}

TEST(Replay, ACopyPlaysOnByItself) {
    // The hole is 90 wide, and nothing but a jump gets across. The hero starts at x -8 and moves 2
    // a tick, so after tick 253 he is at -8 + 2 * 253 = 498, right before the edge at 500.
    StageReplay walker(StageBuilder().ground(0, 500).ground(590, 2000).goal(2000));
    while (walker.nextTick() < 254) walker.playTick();
    StageReplay jumper = walker;
    jumper.touch(true);
    // The copy was touched before this run, so a state shared between the two would make both end
    // alike.
    EXPECT_EQ(walker.play({}), Replay::Outcome::Killed);
    EXPECT_EQ(jumper.play({}), Replay::Outcome::Cleared);
}

struct ReplayProgram : ToolTest {
    ReplayProgram() : ToolTest(REPLAY_PROGRAM) {}

    void writeStage(const ObjectsData& stage) { write("stage", stageFileText(stage)); }
};

TEST_F(ReplayProgram, TracesEveryTickButNoMovie) {
    writeStage(StageBuilder().ground(0, 3000).pipes(1000, ActionType::RepeatedJump).goal(2000));
    write("touches", "100 down\n");
    ASSERT_EQ(run("--stage stage --touches touches --width 480 --trace"), 0);
    EXPECT_THAT(out(), StartsWith("0 -8.000 112.000\n"));
    // The press of tick 100 acts within that tick: y is still 112 at tick 99 and has risen at 100.
    EXPECT_THAT(out(), HasSubstr("\n99 190.000 112.000\n100 192.000 115.846\n"));
    // The movie at the pipes leaves no lines and uses up no numbers: tick 354 is the last before
    // it, at -8 + 2 * 354 = 700, and tick 355 the first after it.
    EXPECT_THAT(out(), HasSubstr("\n354 700.000 112.000\n355 1124.000 163.000\n"));
    EXPECT_THAT(out(), EndsWith(" 1758.000 112.000\ncleared\n"));
}

TEST_F(ReplayProgram, GivesUpOnAnEndlessStage) {
    // Far more ground than the run can use, and no goal. The last tick is 26999, at -8 + 2 * 26999
    // = 53990, so the limit is 27000 ticks.
    writeStage(StageBuilder().ground(0, 100'000));
    EXPECT_EQ(run("--stage stage --trace"), 1);
    EXPECT_THAT(out(), EndsWith("\n26999 53990.000 112.000\ntimeout\n"));
}

TEST_F(ReplayProgram, SucceedsOnlyWhenTheRunIsWon) {
    const ObjectsData meadow = StageBuilder().ground(0, 3000).goal(2000);
    // The same ground and goal, so the boss alone turns "cleared" into "door".
    ObjectsData castle = meadow;
    castle.hasBoss = true;
    const ObjectsData gap = StageBuilder().ground(0, 500).ground(590, 2000).goal(2000);
    for (const auto& [stage, outcome, status] :
         {std::tuple{meadow, "cleared", 0}, {castle, "door", 0}, {gap, "killed", 1}}) {
        writeStage(stage);
        EXPECT_EQ(run("--stage stage"), status) << outcome;
        EXPECT_EQ(out(), outcome + std::string("\n"));
    }

    // The path is in quotes because run() hands the arguments to a shell, which would split it at
    // a space.
    EXPECT_EQ(run("--boss 1 --touches '" QUILLMOOR_ROOT "/Assets/Courses/boss-1.touches'"), 0);
    EXPECT_EQ(out(), "won\n");
    // The same boss without touches, which shows that the win above is due to the recording.
    EXPECT_EQ(run("--boss 1"), 1);
    EXPECT_EQ(out(), "killed\n");
}

TEST_F(ReplayProgram, HelpNamesTheColumnsOfTheTraceAndTheExitStatus) {
    // No stage file is written in this test, so help must come before the program tries to read
    // one.
    for (const char* arguments : {"--help", "--stage stage --help"}) {
        EXPECT_EQ(run(arguments), 0) << arguments;
        EXPECT_THAT(out(), AllOf(StartsWith("usage: replay --stage FILE"),
                                 HasSubstr("the tick, the hero's x, the hero's y"),
                                 HasSubstr("0 when the run is won"), HasSubstr("1 when it is lost")));
        EXPECT_EQ(err(), "");
    }
}

TEST_F(ReplayProgram, PlaysABossWithTheLanesOfItsSeed) {
    const auto traceWith = [&](const std::string& seed) {
        EXPECT_EQ(
            run("--boss 3 --trace --touches '" QUILLMOOR_ROOT "/Assets/Courses/boss-3.touches' " + seed), 0);
        return out();
    };
    const std::string trace = traceWith("");
    EXPECT_THAT(trace, AllOf(StartsWith("0 108.000 112.000\n"), EndsWith("\nwon\n")));
    // A run without a seed is the run of seed 1, while another seed has to change the trace.
    EXPECT_EQ(traceWith("--seed 1"), trace);
    EXPECT_NE(traceWith("--seed 2"), trace);
}

TEST_F(ReplayProgram, PlaysABattleAsEveryWindowDoes) {
    const auto traceAt = [&](const char* width) {
        EXPECT_EQ(run(engine::format("--boss 2 --trace --width %s --touches '" QUILLMOOR_ROOT
                                     "/Assets/Courses/boss-2.touches'",
                                     width)),
                  0);
        return out();
    };
    // Unlike a stage, where the run-up to pipes depends on the width, a battle must give the same
    // trace to the last digit. The widths tried include both ends of the range and an odd one,
    // 747.
    const std::string usual = traceAt("568");
    EXPECT_THAT(usual, EndsWith("\nwon\n"));
    for (const char* width : {"426", "480", "747", "768"}) EXPECT_EQ(traceAt(width), usual) << width;
}

TEST_F(ReplayProgram, FailsWithAMessageOnBadInput) {
    // A good stage, so that the cases that name it fail for their other arguments alone.
    writeStage(StageBuilder().ground(0, 500));
    // Readable, but neither a stage nor a list of touches.
    write("rejected", "{}");
    for (const char* arguments :
         {"", "--stage", "--stage absent", "--stage rejected", "--stage stage --touches absent",
          "--stage stage --touches rejected", "--stage stage --width 0", "--stage stage --fast 1", "--boss 0",
          "--boss 4", "--boss 1 --stage stage", "--boss 3 --seed x"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_EQ(out(), "");
        EXPECT_THAT(err(), StartsWith("error: "));
    }
}

TEST_F(ReplayProgram, ReadsAStageOnlyFromARegularFileOfASaneSize) {
    const std::string stage = stageFileText(StageBuilder().ground(0, 500));
    const std::size_t most = DataManager::MaxStageFileBytes;
    // Spaces after the end do not change what JSON says, so this is still a good stage at exactly
    // the limit, and the next one is a single byte over it.
    write("largest", stage + std::string(most - stage.size(), ' '));
    write("too large", stage + std::string(most + 1 - stage.size(), ' '));
    std::filesystem::create_symlink(folder / "largest", folder / "link");
    const SpecialFiles special(folder.path);

    // The ground ends at 500, so "killed" with status 1 tells that the stage was read and played.
    // A link is followed to its file.
    for (const char* file : {"largest", "link"}) {
        EXPECT_EQ(run(engine::format("--stage '%s'", file)), 1) << file;
        EXPECT_EQ(out(), "killed\n") << file;
    }
    std::vector<std::pair<std::string, std::string>> refused = {
        {"too large", "too large is larger than 16777216 bytes"}};
    // The kind must be known before anything is read, as opening a pipe that has no writer can
    // wait for ever.
    for (const auto& [path, kind] : {special.pipe, special.socket, special.device})
        refused.emplace_back(path, path.string() + " is " + kind + ", not a regular file");
    for (const auto& [file, complaint] : refused) {
        EXPECT_EQ(run(engine::format("--stage '%s'", file.c_str())), 2) << file;
        // Compares the whole of stderr, so that a second message would fail too.
        ASSERT_EQ(err(), engine::format("error: %s\n", complaint.c_str()));
    }
}

}  // namespace
