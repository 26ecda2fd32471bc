#include "Host/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Store.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

// The player's data folder, while it lives, and the game's progress in it.
class DataHome {
public:
    DataHome() { setenv("XDG_DATA_HOME", data.path.c_str(), true); }
    ~DataHome() {
        unsetenv("XDG_DATA_HOME");
        Store::shared() = Store();
    }

    const TempFolder data;
    const Files::Path folder = data / "quillmoor", progress = folder / "progress.json";
};

// Launches as a game does in a process of its own, saves a value, and runs until the pipe is closed.
pid_t runAnotherGame(int (&ready)[2], int (&end)[2]) {
    if (pipe(ready) != 0 || pipe(end) != 0) throw std::runtime_error("no pipe");
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("no process");
    if (game == 0) {
        close(ready[0]), close(end[1]);
        host::Folders::openSavedProgress();
        const char isSaved = Store::shared().set("first", 1) && Store::shared().flush();
        char any;
        _exit(write(ready[1], &isSaved, 1) != 1 || read(end[0], &any, 1) < 0);
    }
    close(ready[1]), close(end[0]);
    return game;
}

}  // namespace

TEST(Folders, ASecondGameOnTheSameProgressSaysSoAndPlaysWithItButSavesNothing) {
    const DataHome home;
    int ready[2], end[2];
    const pid_t first = runAnotherGame(ready, end);
    char isSaved = 0;
    ASSERT_EQ(read(ready[0], &isSaved, 1), 1);
    EXPECT_TRUE(isSaved);
    {
        const LogRecord log;
        host::Folders::openSavedProgress();
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("another game is running with its progress in " +
                                                            home.folder.string()),
                                                  HasSubstr("saves no progress"))));
        EXPECT_EQ(Store::shared().get("first", 0), 1);
        Store::shared().set("second", 2);
        EXPECT_FALSE(Store::shared().flush());
    }
    EXPECT_EQ(Store(home.progress).get("second", 0), 0);
    EXPECT_EQ(Store(home.progress).get("first", 0), 1);

    close(end[1]);
    int status = -1;
    waitpid(first, &status, 0);
    close(ready[0]);
    EXPECT_EQ(status, 0);

    // Once the other has ended, the next launch saves again.
    host::Folders::openSavedProgress();
    Store::shared().set("second", 2);
    EXPECT_TRUE(Store::shared().flush());
    EXPECT_EQ(Store(home.progress).get("second", 0), 2);
}

TEST(Folders, TheLaunchRemovesWhatSavesOfTheSharedPictureLeft) {
    const DataHome home;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const Files::Path left = home.folder / format("bestshot.jpg.new-%d-0", int(ended));
    ASSERT_TRUE(Files::write(left, "\xFF\xD8\xFF"));
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 120;  // as if it had been left two minutes ago
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, left.c_str(), times, 0), 0);

    host::Folders::openSavedProgress();
    EXPECT_FALSE(std::filesystem::exists(left));
}
