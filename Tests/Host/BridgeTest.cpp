/*
 * Runs a probe program that makes the library's calls to Java, and judges it by the lines it
 * prints and its exit status. The class path decides what the calls meet: the real class, one with
 * missing and throwing methods, no class, or no virtual machine at all. Each run is a process of
 * its own, so no virtual machine is carried from one test to the next.
 */
#include <gmock/gmock.h>

#include "Tests/Host/ReleaseBuild.h"
#include "Tests/Support/Process.h"

using namespace testing;

namespace {

const std::filesystem::path CheckedBuild = QUILLMOOR_CHECKED_BUILD;
constexpr int CallsToJava = 14;  // the probe makes each of the thirteen, and one of them twice

// All that the probe, the library and the JVM print, in a locale that knows only ASCII.
Strings probe(const std::optional<std::string>& classPath, int rounds = 1) {
    // The arguments go by position. Without a class path the rounds are left out too, and the
    // probe runs without a virtual machine.
    Strings command{CheckedBuild / "bridge_probe", ReleaseBuild / "libquillmoor.so"};
    if (classPath) command.insert(command.end(), {*classPath, std::to_string(rounds)});
    Process probe(command, {"QUILLMOOR_LOG=1", "LC_ALL=C"});
    EXPECT_EQ(probe.exitStatus(), 0);
    // Checked for every run, as the virtual machine reports misuse of JNI in its output and may
    // still end with status 0.
    EXPECT_THAT(probe.output(), Each(Not(AnyOf(HasSubstr("WARNING"), HasSubstr("FATAL")))));
    return probe.output();
}

}  // namespace

// The whole output has to match, line by line and in order. The numbers differ from call to call,
// so that a mixed-up argument shows. The feather lies beyond the 16-bit characters: Java holds it
// as two units, and JNI's modified UTF-8 writes it otherwise than UTF-8 does.
TEST(Bridge, EveryCallReachesTheJavaClassWithItsArguments) {
    EXPECT_THAT(probe(ReleaseBuild / "quillmoor.jar"),
                ElementsAreArray({
                    "main: Quillmoor is starting",
                    "NativeInterface: Failed to get the environment using GetEnv()",
                    "Share: Ça va? 風 🪶",
                    "Share: クリア (picture: /tmp/é.jpg)",
                    "Lantern: not available on the desktop",
                    "java: showIconAd(1)",
                    "java: showAdSplash(2)",
                    "java: showAdSplashEnding(3)",
                    "java: getCanAdRectSplashShow()",
                    "no",
                    "java: getCanAdRectSplashShow()",
                    "no",
                    "Ranking: there are no leaderboards on the desktop",
                    "Ranking: there is no leaderboard 4 on the desktop",
                    "java: reportScore(-500, 6)",
                    "java: reportAchievement(7)",
                    "java: sendStartTracking(8)",
                    "java: sendClearTracking(9)",
                }));
}

TEST(Bridge, MissingAndThrowingMethodsAreLoggedAndLaterCallsStillWork) {
    // Other lines and any order are allowed here. The method asked twice answers yes once and
    // throws once, which counts as no. That "cleared 9" still comes shows that the exceptions were
    // cleared, since JNI allows few calls while one is pending.
    const Strings output = probe(CheckedBuild / "faulty.jar");
    EXPECT_THAT(output, IsSupersetOf({
                            "error: the Java method launchTwitter threw an exception",
                            "NativeInterface: Failed to find static method id of reportScore",
                            "yes",
                            "error: the Java method getCanAdRectSplashShow threw an exception",
                            "no",
                            "cleared 9",
                        }));
}

// The JVM warns, and the probe fails, once the thread holds more than 32 local references.
TEST(Bridge, CallsLeaveNoReferenceBehindWhetherTheyWorkOrNot) {
    // 12 rounds of three strings make 36 references, more than the 32, if none is let go.
    constexpr int Rounds = 12;  // three strings a round
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {ReleaseBuild / "quillmoor.jar", "java: sendClearTracking(9)"},
        {CheckedBuild / "faulty.jar", "cleared 9"},
    };
    // The last call has to appear once a round, so that no round ended early.
    for (const auto& [jar, lastCall] : cases)
        EXPECT_THAT(probe(jar, Rounds), Contains(lastCall).Times(Rounds));
}

TEST(Bridge, WithoutTheClassEveryCallIsLoggedAndAnswersNo) {
    const Strings output = probe("nowhere");
    EXPECT_THAT(output,
                Contains("NativeInterface: Failed to find class of quillmoor/Quillmoor").Times(CallsToJava));
    // One method gives an answer, and it is the one that is called twice.
    EXPECT_THAT(output, Contains("no").Times(2));
}

TEST(Bridge, WithoutAVirtualMachineEveryCallIsLoggedAndAnswersNo) {
    // No class path at all, unlike the one above that leads nowhere.
    const Strings output = probe(std::nullopt);
    EXPECT_THAT(output, Contains(HasSubstr("no Java virtual machine")).Times(CallsToJava));
    EXPECT_THAT(output, Contains("no").Times(2));
}
