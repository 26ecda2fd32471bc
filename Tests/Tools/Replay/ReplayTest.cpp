#include <sys/wait.h>

#include "Classes/App/Services/JSONUtils.h"
#include "Engine/Core/Files.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Replay/StageBuilder.h"
#include "Tools/Replay/StageReplay.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(Touches, AreSortedByTickAndAnyOtherLineIsRefused) {
    EXPECT_EQ(parseTouches("# a run\n\n9 up # late\r\n3 down\n3 up", "a"),
              (Touches{{3, true}, {3, false}, {9, false}}));
    for (const std::string line : {"3", "down", "-1 down", "3 left", "3 up up", "99999999999 up"}) {
        LogRecord log;
        EXPECT_EQ(parseTouches("0 down\n" + line, "a"), std::nullopt);
        EXPECT_THAT(log.errors, testing::ElementsAre(StartsWith("a:2:")));
    }
}

TEST(Replay, ACopyPlaysOnByItself) {
    StageReplay walker(StageBuilder().ground(0, 500).ground(590, 2000).goal(2000));
    while (walker.nextTick() < 254) walker.playTick();
    StageReplay jumper = walker;
    jumper.touch(true);
    EXPECT_EQ(walker.play({}), Replay::Outcome::Killed);
    EXPECT_EQ(jumper.play({}), Replay::Outcome::Cleared);
}

struct ReplayProgram : testing::Test {
    void writeStage(const ObjectsData& stage) {
        engine::ValueMap file;
        DataHandler::convertObjectsDataToMap(stage, file);
        engine::Files::write(folder / "stage", JSONUtils().JSONStringFromDictionary(file));
    }
    int run(const std::string& arguments) {
        const std::string command =
            "cd '" + folder.path.string() + "' && '" REPLAY_PROGRAM "' " + arguments + " >out 2>err";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string written(const char* stream) { return *engine::Files::read(folder / stream); }

    TempFolder folder;
};

TEST_F(ReplayProgram, TracesEveryTickButNoMovie) {
    writeStage(StageBuilder().ground(0, 3000).pipes(1000, ActionType::RepeatedJump).goal(2000));
    engine::Files::write(folder / "touches", "100 down\n");
    ASSERT_EQ(run("--stage stage --touches touches --width 480 --trace"), 0);
    EXPECT_THAT(written("out"), StartsWith("0 -8.000 112.000\n"));
    EXPECT_THAT(written("out"), HasSubstr("\n99 190.000 112.000\n100 192.000 115.846\n"));
    EXPECT_THAT(written("out"), HasSubstr("\n354 700.000 112.000\n355 1124.000 163.000\n"));
    EXPECT_THAT(written("out"), EndsWith(" 1758.000 112.000\ncleared\n"));
}

TEST_F(ReplayProgram, GivesUpOnAnEndlessStage) {
    writeStage(StageBuilder().ground(0, 100'000));
    ASSERT_EQ(run("--stage stage --trace"), 0);
    EXPECT_THAT(written("out"), EndsWith("\n26999 53990.000 112.000\ntimeout\n"));
}

TEST_F(ReplayProgram, PlaysABossWithTheLanesOfItsSeed) {
    const auto traceWith = [&](const std::string& seed) {
        EXPECT_EQ(
            run("--boss 3 --trace --touches '" QUILLMOOR_ROOT "/Assets/Courses/boss-3.touches' " + seed), 0);
        return written("out");
    };
    const std::string trace = traceWith("");
    EXPECT_THAT(trace, AllOf(StartsWith("0 108.000 112.000\n"), EndsWith("\nwon\n")));
    EXPECT_EQ(traceWith("--seed 1"), trace);
    EXPECT_NE(traceWith("--seed 2"), trace);
}

TEST_F(ReplayProgram, FailsWithAMessageOnBadInput) {
    writeStage(StageBuilder().ground(0, 500));
    engine::Files::write(folder / "rejected", "{}");
    for (const char* arguments :
         {"", "--stage", "--stage absent", "--stage rejected", "--stage stage --touches absent",
          "--stage stage --touches rejected", "--stage stage --width 0", "--stage stage --fast 1", "--boss 0",
          "--boss 4", "--boss 1 --stage stage", "--boss 3 --seed x"}) {
        EXPECT_NE(run(arguments), 0) << arguments;
        EXPECT_EQ(written("out"), "");
        EXPECT_NE(written("err"), "");
    }
}

}  // namespace
