/*
 * Runs the built courses program in a folder of its own, on tiny courses written for stage 1, and
 * checks its exit status, its output and the files it leaves. The status is 0 for success, 1 for a
 * course or recording that does not hold, and 2 for bad arguments, which also bring the usage. A
 * new folder for each test means that a file found there was written by that test or by its runs
 * of the program.
 */
#include "Tests/Support/ToolTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Relative, as the program works from the folder it is started in, which ToolTest makes the test's
// own.
constexpr char StageFile[] = "Resources/data/STAGE_1.txt";
constexpr char TouchesFile[] = "Assets/Courses/stage-01.touches";

struct CoursesProgram : ToolTest {
    CoursesProgram() : ToolTest(COURSES_PROGRAM) {}

    void writeCourse(const std::string& lines) {
        write("Assets/Courses/stage-01.course", "start jump day\n" + lines);
    }
    // A missing file reads as empty here, where out() and err() would throw.
    std::string read(const std::string& name) const {
        return engine::Files::read(folder / name).value_or("");
    }
};

TEST_F(CoursesProgram, WritesNoStageThatTheGameWouldReject) {
    writeCourse("ground 0 0 2000\nceiling 500 -30000 1\ngoal 1500 0");
    EXPECT_EQ(run("compile 1"), 1);
    EXPECT_THAT(err(), HasSubstr("stage-01.course"));
    // The status alone would not show that a bad stage was kept off the disk.
    EXPECT_FALSE(exists(folder / StageFile));
}

TEST_F(CoursesProgram, AnAuditFailsWhenTheCourseHasOutgrownItsRecording) {
    writeCourse("ground 0 0 1200\ngoal 900 0");
    ASSERT_EQ(run("record 1"), 0);
    // Shows that the recording fits at first, so that the failure below can come only from the
    // added spike.
    EXPECT_EQ(run("audit 1"), 0);

    writeCourse("ground 0 0 1200\nspike 400 0\ngoal 900 0");
    EXPECT_EQ(run("audit 1"), 1);
    EXPECT_THAT(err(), HasSubstr("record it again"));
}

TEST_F(CoursesProgram, ARecordingThatFailsLeavesTheStageAsItWas) {
    // The first hole is 300 wide, too far for a jump. The second, of 120, can be jumped, but with
    // 5 ticks to spare on either side, which is too few. The third course has a way through, but
    // its recording does not win at every width.
    const struct {
        const char* lines;
        const char* error;
    } courses[] = {
        {"ground 0 0 600\nground 900 0 1200\ngoal 1800 0", "found no way past x"},
        {"ground 0 0 700\nground 820 0 1200\ngoal 1600 0", "the jump at x 738 allows only -5 +5 ticks"},
        // The missile beyond the pipes comes sooner into a wide window.
        {"ground 0 0 4000\nspike 1081 0\nmissile 1610 20\npipes 1400 0 flap night\ngoal 3400 0",
         "the recording does not win in a window 694 wide"},
    };
    for (const auto& [lines, error] : courses) {
        writeCourse(lines);
        // Put back for each course, so that each failure is checked against old files of its own.
        write(StageFile, "the old stage\n");
        write(TouchesFile, "the old recording\n");
        EXPECT_EQ(run("record 1"), 1) << error;
        EXPECT_THAT(err(), HasSubstr(error));
        EXPECT_EQ(out(), "");
        EXPECT_EQ(read(StageFile), "the old stage\n") << error;
        EXPECT_EQ(read(TouchesFile), "the old recording\n") << error;
    }
}

TEST_F(CoursesProgram, EachCommandSaysWhatItCheckedAndWrote) {
    // A hole of 80, which leaves 15 ticks on either side of the jump. The one jump makes the two
    // touches: a press and a release.
    writeCourse("ground 0 0 700\nground 780 0 1200\ngoal 1600 0");
    ASSERT_EQ(run("record 1"), 0);
    EXPECT_EQ(
        out(),
        "stage 1: wrote Resources/data/STAGE_1.txt and Assets/Courses/stage-01.touches, 2 touches that win "
        "in windows 426 to 768 wide, with 1 single jump that may come 15 ticks early or late\n");
    // The x of each press is written as a comment, which parseTouches skips.
    EXPECT_THAT(read(TouchesFile), HasSubstr(" down  # x "));
    const std::string stage = read(StageFile);

    EXPECT_EQ(run("compile 1"), 0);
    EXPECT_EQ(out(), "stage 1: wrote Resources/data/STAGE_1.txt, which the game reads\n");
    // Both commands must write the same stage, or compiling after a recording would change what
    // the recording was proved on.
    EXPECT_EQ(read(StageFile), stage);

    EXPECT_EQ(run("audit 1"), 0);
    EXPECT_EQ(
        out(),
        "stage 1: the recording wins; of 0 springs, 0 conveyors, 0 lifts, 0 growing rocks and 0 sliders, "
        "none can be done without, and no slider traps the hero\n");
    EXPECT_EQ(err(), "");
}

// A line for each boss, whatever the width of the window, which plays no part in a battle.
TEST_F(CoursesProgram, FairnessSaysInALineHowFairEachBossIs) {
    // The program looks for the recordings below its own folder, so the real ones are copied
    // there.
    for (const char* boss : {"boss-1.touches", "boss-2.touches"})
        write(std::string("Assets/Courses/") + boss,
              engine::Files::read(QUILLMOOR_ROOT "/Assets/Courses/" + std::string(boss)).value());
    EXPECT_EQ(run("fairness 1 2"), 0);
    EXPECT_EQ(out(), "boss 1: 8 ticks\nboss 2: 10 ticks\n");
    // There are three bosses, so 4 is refused as a bad argument.
    EXPECT_EQ(run("fairness 4"), 2);
    EXPECT_THAT(err(), HasSubstr("usage: courses fairness"));
}

TEST_F(CoursesProgram, HelpNamesTheCommands) {
    // Help wins even after a command that would otherwise do work.
    for (const char* arguments : {"--help", "record 1 --help", "fairness --help"}) {
        EXPECT_EQ(run(arguments), 0) << arguments;
        EXPECT_THAT(out(), AllOf(StartsWith("usage: courses COMMAND"), HasSubstr("  record "),
                                 HasSubstr("usage: courses fairness")));
        EXPECT_EQ(err(), "");
    }
    EXPECT_FALSE(exists(folder / StageFile));
}

TEST_F(CoursesProgram, NamesTheStagesThatThereAre) {
    // One past the last stage, one before the first, and a good number followed by a bad one,
    // which is refused as a whole.
    for (const char* stages : {"13", "0", "1 x"}) {
        EXPECT_EQ(run(std::string("record ") + stages), 2) << stages;
        EXPECT_THAT(err(), HasSubstr("the stages are 1 to 12"));
        EXPECT_THAT(err(), HasSubstr("usage: courses"));
        EXPECT_EQ(out(), "");
    }
    EXPECT_FALSE(exists(folder / StageFile));
}

}  // namespace
