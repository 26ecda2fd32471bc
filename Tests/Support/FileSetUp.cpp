/*
 * Makes special files and sets file ages through POSIX calls. A checked call that fails is
 * reported as a test failure with its path, and the caller goes on.
 */
#include "Tests/Support/FileSetUp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <ctime>

SpecialFiles::SpecialFiles(const std::filesystem::path& in)
    : pipe{in / "pipe", "a named pipe"},
      socket{in / "socket", "a socket"},
      folder{in / "folder", "a folder"} {
    makePipe(pipe.path);
    std::filesystem::create_directory(folder.path);
    listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{AF_UNIX, {}};
    // The last byte is left at zero, so a path cut to fit still ends properly.
    socket.path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << socket.path;
}

// The entries stay in the folder, which its owner has to remove.
SpecialFiles::~SpecialFiles() { close(listener); }

void makePipe(const std::filesystem::path& at) { EXPECT_EQ(mkfifo(at.c_str(), 0600), 0) << at; }

void makeOlder(const std::filesystem::path& at, std::chrono::seconds age) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= age.count();
    times[1] = times[0];
    // Changes the time of a link itself, not of its target.
    EXPECT_EQ(utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << at;
}

mode_t permissionsOf(const std::filesystem::path& at) {
    struct stat status {};
    EXPECT_EQ(stat(at.c_str(), &status), 0) << at;
    return status.st_mode & 07777;
}
