#include "Tests/Support/ToolTest.h"

using testing::HasSubstr;

namespace {

struct CoursesProgram : ToolTest {
    CoursesProgram() : ToolTest(COURSES_PROGRAM) {}

    void writeCourse(const std::string& lines) {
        write("Assets/Courses/stage-01.course", "start jump day\n" + lines);
    }
};

TEST_F(CoursesProgram, WritesNoStageThatTheGameWouldReject) {
    writeCourse("ground 0 0 2000\nceiling 500 -30000 1\ngoal 1500 0");
    EXPECT_EQ(run("compile 1"), 1);
    EXPECT_THAT(err(), HasSubstr("stage-01.course"));
    EXPECT_FALSE(exists(folder / "Resources/data/STAGE_1.txt"));
}

TEST_F(CoursesProgram, AnAuditFailsWhenTheCourseHasOutgrownItsRecording) {
    writeCourse("ground 0 0 1200\ngoal 900 0");
    ASSERT_EQ(run("record 1"), 0);
    EXPECT_EQ(run("audit 1"), 0);

    writeCourse("ground 0 0 1200\nspike 400 0\ngoal 900 0");
    EXPECT_EQ(run("audit 1"), 1);
    EXPECT_THAT(err(), HasSubstr("record it again"));
}

}  // namespace
