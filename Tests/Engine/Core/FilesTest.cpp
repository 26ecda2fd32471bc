#include "Engine/Core/Files.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::vector<std::string> namesIn(const Files::Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

TEST(Files, EveryReadIsBoundedAndEachFailureIsOneErrorNamingTheFileAndWhy) {
    const TempFolder folder;
    Files::write(folder / "ten", "0123456789");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    const std::tuple<const char*, std::size_t, const char*> refused[] = {
        {"absent", 100, "absent does not exist"},
        {"ten", 9, "ten is larger than 9 bytes"},
        {"pipe", 100, "pipe is a named pipe, not a regular file"},
        {"folder", 100, "folder is a folder, not a regular file"},
    };
    for (const auto& [name, most, complaint] : refused) {
        const LogRecord log;
        EXPECT_EQ(Files::readRequired(folder / name, most), std::nullopt) << name;
        EXPECT_EQ(Files::read(folder / name, most), std::nullopt) << name;
        EXPECT_THAT(log.errors, ElementsAre((folder / complaint).string())) << name;
    }
    EXPECT_EQ(Files::readRequired(folder / "ten", 10), "0123456789");
}

TEST(Files, AFileLongerThanItsSizeSaysIsReadWholeOrRefused) {
    const Files::Path status = "/proc/self/status";  // whose size reads as 0
    const LogRecord log;
    EXPECT_EQ(Files::readRequired(status, 64), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre("/proc/self/status is larger than 64 bytes"));
    EXPECT_THAT(Files::read(status, 1 << 20).value(),
                AllOf(StartsWith("Name:"), HasSubstr("\nvoluntary_ctxt_switches:"), EndsWith("\n")));
}

// As the progress, the picture that SHARE saves, or what a tool makes.
TEST(Files, AWriteReplacesOnlyARegularFileAndLeavesAnythingElseAsItIs) {
    const TempFolder folder;
    const Files::Path pipe = folder / "pipe", socketFile = folder / "socket", inner = folder / "folder";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // with no reader, so that opening it to write would fail
    std::filesystem::create_directory(inner);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{AF_UNIX, {}};
    socketFile.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto linkTo = [&](const Files::Path& end, const char* name) {
        std::filesystem::create_symlink(end, folder / name);
        return folder / name;
    };
    const std::tuple<Files::Path, Files::Path, const char*> refused[] = {
        {pipe, pipe, "a named pipe"},
        {linkTo(pipe, "bestshot.jpg"), pipe, "a named pipe"},
        {linkTo(folder / "bestshot.jpg", "link to a link"), pipe, "a named pipe"},
        {socketFile, socketFile, "a socket"},
        {linkTo(socketFile, "link to a socket"), socketFile, "a socket"},
        {inner, inner, "a folder"},
        {linkTo(inner, "link to a folder"), inner, "a folder"},
    };
    for (const auto& [name, end, kind] : refused) {
        const auto type = std::filesystem::symlink_status(end).type();
        const auto nameType = std::filesystem::symlink_status(name).type();
        const LogRecord log;
        EXPECT_FALSE(Files::write(name, "\xFF\xD8\xFF")) << name;
        EXPECT_THAT(log.errors,
                    ElementsAre(AllOf(StartsWith("cannot write " + name.string() + ": "),
                                      HasSubstr(end.string() + " is " + kind + ", not a regular file"),
                                      HasSubstr("left as it is"))));
        EXPECT_EQ(std::filesystem::symlink_status(end).type(), type) << name;
        EXPECT_EQ(std::filesystem::symlink_status(name).type(), nameType) << name;
    }
    close(listener);

    // A regular file is replaced, and a missing one is made, through the links.
    const Files::Path regular = folder / "regular", missing = folder / "missing";
    Files::write(regular, "old");
    for (const auto& [name, end] : {std::pair{regular, regular},
                                    {linkTo(regular, "link to a file"), regular},
                                    {linkTo(missing, "link to nothing yet"), missing}}) {
        EXPECT_TRUE(Files::write(name, "new")) << name;
        EXPECT_EQ(Files::read(end), "new") << name;
        std::filesystem::remove(missing);
    }
    EXPECT_THAT(namesIn(folder.path), testing::Each(testing::Not(HasSubstr(".new-"))));
}

TEST(Files, AResourceIsReadAsAnyFileWithABoundThatFitsItsText) {
    const TempFolder folder;
    Files::setResourceRoot(folder.path);
    Files::setSearchPaths({"."});
    Files::write(folder / "font.fnt", "info face=x");
    Files::write(folder / "huge.plist", std::string(Files::MaxResourceTextBytes + 1, ' '));
    const LogRecord log;

    EXPECT_EQ(Files::readResource("font.fnt"), "info face=x");
    EXPECT_EQ(Files::readResource("huge.plist"), std::nullopt);
    EXPECT_THAT(log.errors,
                ElementsAre((folder / "./huge.plist").string() + " is larger than 1048576 bytes"));
}

}  // namespace
