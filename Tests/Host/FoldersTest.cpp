/*
 * Checks where a launch finds the game's progress, who may save it, and what is said when it
 * cannot be saved. Each test points the environment at a folder of its own and calls
 * `openSavedProgress`, which sets up the shared `Store`. Other games are forked processes that
 * contend for the lock on the folder, and pipes keep both sides in step. What was saved is read
 * through a new `Store` on the file, so that values held in memory do not count.
 */
#include "Host/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <tuple>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Store.h"
#include "Tests/Support/FileSetUp.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

// The player's data folder, while it lives, and the game's progress in it.
class DataHome {
public:
    // `data` is made before this body runs, though it is declared further down.
    DataHome() { setenv("XDG_DATA_HOME", data.path.c_str(), true); }
    ~DataHome() {
        unsetenv("XDG_DATA_HOME");
        // The shared store outlives the test, and must not carry its values or its file into the
        // next one.
        Store::shared() = Store();
    }

    const TempFolder data;
    // Made from `data`, which therefore has to be declared before them.
    const Files::Path folder = data / "quillmoor", progress = folder / "progress.json";
};

// Launches as a game does in a process of its own, saves a value, and runs until the pipe is closed.
pid_t runAnotherGame(int (&ready)[2], int (&end)[2]) {
    // `ready` carries one byte from the child, which says whether it saved; `end` carries nothing,
    // and its closing tells the child to stop.
    if (pipe(ready) != 0 || pipe(end) != 0) throw std::runtime_error("no pipe");
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("no process");
    if (game == 0) {
        // With its own copy of `end[1]` open, the child would never see the end of that pipe.
        close(ready[0]), close(end[1]);
        host::Folders::openSavedProgress();
        const char isSaved = Store::shared().set("first", 1) && Store::shared().flush();
        char any;
        // Reports first, then blocks until the parent closes the pipe, when `read` gives 0 and so
        // the status is 0. `_exit` skips the exit handlers and static destructors that were copied
        // from the test program.
        _exit(write(ready[1], &isSaved, 1) != 1 || read(end[0], &any, 1) < 0);
    }
    // With `ready[1]` open here, a read would hang if the child died before it wrote.
    close(ready[1]), close(end[0]);
    return game;
}

// Whether a game holds the folder, as this one or another.
bool isHeld(const Files::Path& folder) {
    // A flock belongs to the opened file, not to the process, so opening the folder anew runs into
    // a lock of this very process too. If it takes the lock, closing lets it go again.
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Other failures, such as a folder that is not there, count as not held.
    const bool isRefused = flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(opened);
    return isRefused;
}

// Whether the process waits for a lock that another holds.
bool isWaitingForALock(pid_t process) {
    // Linux marks a waiting lock with an arrow. The spaces around the number keep process 123 from
    // matching 1234.
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find(" -> FLOCK ") != std::string::npos &&
            line.find(format(" %d ", int(process))) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST(Folders, ASecondGameOnTheSameProgressSaysSoAndPlaysWithItButSavesNothing) {
    const DataHome home;
    int ready[2], end[2];
    const pid_t first = runAnotherGame(ready, end);
    char isSaved = 0;
    // Blocks until the other game has saved, and so until it holds the folder.
    ASSERT_EQ(read(ready[0], &isSaved, 1), 1);
    EXPECT_TRUE(isSaved);
    {
        const LogRecord log;
        host::Folders::openSavedProgress();
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("another game is running with its progress in " +
                                                            home.folder.string()),
                                                  HasSubstr("saves no progress"))));
        // The second game does read what the first one saved.
        EXPECT_EQ(Store::shared().get("first", 0), 1);
        Store::shared().set("second", 2);
        EXPECT_FALSE(Store::shared().flush());
    }
    EXPECT_EQ(Store(home.progress).get("second", 0), 0);
    EXPECT_EQ(Store(home.progress).get("first", 0), 1);

    // Lets the first game end. Its lock goes with it, so it is waited for before the next launch.
    close(end[1]);
    int status = -1;
    waitpid(first, &status, 0);
    close(ready[0]);
    // The raw status is 0 only for a normal exit with code 0.
    EXPECT_EQ(status, 0);

    // Once the other has ended, the next launch saves again.
    host::Folders::openSavedProgress();
    Store::shared().set("second", 2);
    EXPECT_TRUE(Store::shared().flush());
    EXPECT_EQ(Store(home.progress).get("second", 0), 2);
}

TEST(Folders, TheLaunchRemovesWhatSavesOfTheSharedPictureLeft) {
    const DataHome home;
    // Bears the number of a game that has ended, and is made two minutes old below, so that it
    // does not pass for a save under way.
    const Files::Path left = home.folder / format("bestshot.jpg.new-%d-0", int(endedGame()));
    ASSERT_TRUE(Files::write(left, "\xFF\xD8\xFF"));
    makeOlder(left, std::chrono::minutes(2));

    host::Folders::openSavedProgress();
    EXPECT_FALSE(std::filesystem::exists(left));
}

// Launched again, as when Java runs the game a second time, it holds the progress throughout, though another
// game waits to take it.
TEST(Folders, ALaunchAgainKeepsTheProgressForThisGame) {
    const DataHome home;
    host::Folders::openSavedProgress();
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t other = fork();
    if (other == 0) {
        const int folder = open(home.folder.c_str(), O_RDONLY | O_DIRECTORY);
        // Blocks for as long as this game holds the folder, and writes its byte only once it has
        // the lock.
        _exit(flock(folder, LOCK_EX) != 0 || write(taken[1], "x", 1) != 1);
    }
    // Leaves the child with the only writing end, so that its death ends the pipe.
    close(taken[1]);
    // Without this wait the launches might all be over before the other game asks for the lock.
    ASSERT_TRUE(eventually([&] { return isWaitingForALock(other); }));
    const LogRecord log;
    // The waiting game would get the lock if a launch let it go even for a moment; twenty launches
    // give that many chances to notice.
    for (int launch = 0; launch < 20; ++launch) host::Folders::openSavedProgress();
    EXPECT_THAT(log.errors, IsEmpty());
    Store::shared().set("tries", 2);
    EXPECT_TRUE(Store::shared().flush());

    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    char any;
    // 0 is the end of the pipe with nothing written; 1 would mean that the other game had the lock
    // at some time. The byte would still be there after the kill.
    EXPECT_EQ(read(taken[0], &any, 1), 0) << "the other game took the folder";
    close(taken[0]);
}

// A game that moves to another folder, as when launched again with another XDG_DATA_HOME, finds the other
// game there; it plays on without saving, and lets no game take its own folder meanwhile.
TEST(Folders, AGameKeepsItsFolderUntilItHoldsAnother) {
    const DataHome home;
    const TempFolder othersData;
    const Files::Path others = othersData / "quillmoor";
    // Set before the fork, as the child takes its environment from here.
    setenv("XDG_DATA_HOME", othersData.path.c_str(), true);
    int ready[2], end[2];
    const pid_t other = runAnotherGame(ready, end);
    char isSaved = 0;
    ASSERT_EQ(read(ready[0], &isSaved, 1), 1);
    const auto launchIn = [](const TempFolder& data) {
        setenv("XDG_DATA_HOME", data.path.c_str(), true);
        host::Folders::openSavedProgress();
    };

    launchIn(home.data);
    {
        const LogRecord log;
        // Refused, as the other game holds this folder. The one held before must stay locked,
        // which `isHeld` then tests.
        launchIn(othersData);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("another game is running with its progress in " +
                                                      others.string())));
        EXPECT_TRUE(isHeld(home.folder)) << "this game let its folder go";
    }
    // Back in its own folder, the game saves again, and the other folder's file stays without the
    // value.
    launchIn(home.data);
    Store::shared().set("tries", 2);
    EXPECT_TRUE(Store::shared().flush());
    EXPECT_EQ(Store(home.progress).get("tries", 0), 2);
    EXPECT_EQ(Store(others / "progress.json").get("tries", 0), 0);

    close(end[1]);
    int status = -1;
    waitpid(other, &status, 0);
    close(ready[0]);
    EXPECT_EQ(status, 0);
    // The other game has ended, so this lock can only be this game's own.
    EXPECT_TRUE(isHeld(home.folder));
    EXPECT_FALSE(isHeld(others));
}

// The progress of the launch before is not the one that this launch would have read.
TEST(Folders, ALaunchAgainWhoseFolderCannotBeMadeStartsAfreshAndSavesNothing) {
    const DataHome home;
    host::Folders::openSavedProgress();
    Store::shared().set("tries", 2);
    ASSERT_TRUE(Store::shared().flush());
    // A regular file where the data folder should be, under which no folder can be made.
    const Files::Path file = home.data / "file";
    ASSERT_TRUE(Files::write(file, "x"));
    setenv("XDG_DATA_HOME", file.c_str(), true);
    const LogRecord log;

    host::Folders::openSavedProgress();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file.string() + " is a regular file, not a folder")));
    EXPECT_THAT(Files::writableFolderFault(), HasSubstr(file.string() + " is a regular file"));
    // The 2 of the launch before must not show here, or a later save could put it where it does
    // not belong.
    EXPECT_EQ(Store::shared().get("tries", 0), 0);
    Store::shared().set("tries", 3);
    EXPECT_FALSE(Store::shared().flush());
    // The file of the first launch keeps its 2: the 3 was written nowhere.
    EXPECT_EQ(Store(home.progress).get("tries", 0), 2);
}

// As in a container, whose password file may name a home folder that is not there.
TEST(Folders, TheProgressLiesUnderHomeThoughTheAccountsHomeIsNotThere) {
    if (!mayActAsAnotherUser() || std::filesystem::is_directory(nobodysHome()))
        GTEST_SKIP() << "needs a user whose account's home folder is not there";
    const TempFolder home;
    // Otherwise the other user could make nothing in a folder that belongs to this one.
    ASSERT_EQ(chown(home.path.c_str(), Nobody, Nobody), 0);
    const auto launch = [&] {
        unsetenv("XDG_DATA_HOME");
        setenv("HOME", home.path.c_str(), true);
        host::Folders::openSavedProgress();
        Store::shared().set("tries", 2);
        EXPECT_TRUE(Store::shared().flush());
        // Without XDG_DATA_HOME the data folder is `.local/share` under HOME.
        EXPECT_EQ(Store(home / ".local/share/quillmoor/progress.json").get("tries", 0), 2);
    };
    EXPECT_TRUE(passesAsNobody(launch));
}

// Said once as the game starts, which then saves nothing, rather than at every save.
TEST(Folders, AFolderForTheProgressThatCannotBeMadeIsSaidOnceAndWhy) {
    if (!mayActAsAnotherUser() || std::filesystem::is_directory(nobodysHome()))
        GTEST_SKIP() << "needs a user whose account's home folder is not there";
    const TempFolder data;
    // Others may enter and list the folder but not write to it, so what fails is the making of the
    // new folder.
    ASSERT_EQ(chmod(data.path.c_str(), 0755), 0);
    const std::string accountsHome = nobodysHome();
    // The message is split in two, as `writableFolderFault` gives the reason alone, without the
    // folder in front.
    const std::tuple<const char*, std::function<void()>, std::string, std::string> cases[] = {
        {"a data folder that is not writable", [&] { setenv("XDG_DATA_HOME", data.path.c_str(), true); },
         data.path.string() + "/quillmoor for the game's progress cannot be made: ", "Permission denied"},
        {"no HOME, and an account whose home is not there",
         [] { unsetenv("XDG_DATA_HOME"), unsetenv("HOME"); },
         accountsHome + "/.local/share/quillmoor for the game's progress cannot be made: ",
         "HOME is not set, and the account's home folder " + accountsHome + " is not there"},
    };
    for (const auto& [name, set, folder, fault] : cases) {
        const auto launch = [&] {
            set();
            const LogRecord log;
            host::Folders::openSavedProgress();
            Store::shared().set("tries", 2);
            EXPECT_FALSE(Store::shared().flush());
            // Exactly one error for the launch, the change and the failed flush together, so the
            // flush adds none.
            EXPECT_THAT(log.errors,
                        ElementsAre(AllOf(HasSubstr(folder + fault), HasSubstr("saves nothing in this run"))))
                << name;
            EXPECT_EQ(Files::writableFolderFault(), fault) << name;
        };
        EXPECT_TRUE(passesAsNobody(launch)) << name;
    }
    // The refused launch has left nothing behind in the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(data.path));
}
