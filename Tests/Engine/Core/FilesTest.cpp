/*
 * Checks how Files reads, writes and follows links, using real files, pipes, sockets, folders and
 * links in temporary folders. The tests compare what a call returns, what the log recorded and
 * what then stands on the disk, so a refusal must both be told and leave things as they were. An
 * fsync defined here gives one test a moment in the middle of a write: it runs atNextSync once and
 * then calls the system's function. That hook is shared by the whole program and does nothing
 * while it is empty.
 */
#include "Engine/Core/Files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <tuple>
#include <utility>

#include "Tests/Support/FileSetUp.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// What happens once, at the next sync of a file to the disk, before it is synced.
std::function<void()> atNextSync;

// Takes the place of the system's own, which it calls.
extern "C" int fsync(int descriptor) {
    // RTLD_NEXT finds the next fsync after this one in the search order, which is the system's; a
    // plain call by name would come back here without end. It is looked up once, at the first
    // call.
    static const auto synced = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    // The hook is emptied before it runs, so it runs once even if it syncs a file itself.
    if (atNextSync) std::exchange(atNextSync, nullptr)();
    return synced(descriptor);
}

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
    const SpecialFiles special(folder.path);
    // Name, the most bytes allowed, and the complaint. The bound is inclusive: ten bytes are
    // refused at 9 and read at 10, as the last line of the test checks.
    const std::tuple<const char*, std::size_t, const char*> refused[] = {
        {"absent", 100, "absent does not exist"},
        {"ten", 9, "ten is larger than 9 bytes"},
        {"pipe", 100, "pipe is a named pipe, not a regular file"},
        {"folder", 100, "folder is a folder, not a regular file"},
    };
    for (const auto& [name, most, complaint] : refused) {
        // Both reads below share this log, which must end with a single line, so the second call
        // may not repeat the first one's complaint.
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
    // The first and a late line of the file, and the final line break, show that the text was not
    // cut short at the size of 0 or at a first block.
    EXPECT_THAT(Files::read(status, 1 << 20).value(),
                AllOf(StartsWith("Name:"), HasSubstr("\nvoluntary_ctxt_switches:"), EndsWith("\n")));
}

// As the progress, the picture that SHARE saves, or what a tool makes.
TEST(Files, AWriteReplacesOnlyARegularFileAndLeavesAnythingElseAsItIs) {
    const TempFolder folder;
    // The pipe has no reader, so that opening it to write would fail.
    const SpecialFiles special(folder.path);
    const Files::Path pipe = special.pipe.path, socketFile = special.socket.path, inner = special.folder.path;
    // Makes the link and returns its path, so that a row of the table can create what it names.
    const auto linkTo = [&](const Files::Path& end, const char* name) {
        std::filesystem::create_symlink(end, folder / name);
        return folder / name;
    };
    // What is written to, where it ends, and what stands there. The third row goes through two
    // links: it leads to bestshot.jpg, which the second row made and which leads to the pipe.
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
        // symlink_status looks at the name itself, so a link that had been replaced by a regular
        // file would show, as would a replaced end.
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

    // A regular file is replaced, and a missing one is made, through the links.
    const Files::Path regular = folder / "regular", missing = folder / "missing";
    Files::write(regular, "old");
    // The third row has no file at its end, so the write has to create it there. Removing it after
    // each round does nothing in the first two, where it does not exist.
    for (const auto& [name, end] : {std::pair{regular, regular},
                                    {linkTo(regular, "link to a file"), regular},
                                    {linkTo(missing, "link to nothing yet"), missing}}) {
        EXPECT_TRUE(Files::write(name, "new")) << name;
        EXPECT_EQ(Files::read(end), "new") << name;
        std::filesystem::remove(missing);
    }
    // Neither the refused writes nor the successful ones may leave a temporary behind.
    EXPECT_THAT(namesIn(folder.path), testing::Each(testing::Not(HasSubstr(".new-"))));
}

// As a program that another game starts might do, between the write's first look and its rename.
TEST(Files, AFileSwappedForAPipeWhileTheNewOneIsSyncedIsLeftAsItIs) {
    const TempFolder folder;
    const Files::Path file = folder / "progress.json", pipe = folder / "pipe";
    ASSERT_TRUE(Files::write(file, "old"));
    makePipe(pipe);
    // Runs inside the write below, after the new text is in its temporary and before the rename. A
    // check made only at the start of the write would have seen a regular file and let the rename
    // destroy the pipe.
    atNextSync = [&] { std::filesystem::rename(pipe, file); };
    const LogRecord log;

    EXPECT_FALSE(Files::write(file, "new"));
    // The hook empties itself when it runs, so an empty one proves that the swap took place in
    // mid-write.
    EXPECT_FALSE(atNextSync) << "the write synced nothing";
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " is a named pipe"),
                                              HasSubstr("left as it is"))));
    // The pipe was moved onto the file's name and the temporary was removed, so one name is left.
    EXPECT_THAT(namesIn(folder.path), ElementsAre("progress.json"));
}

TEST(Files, ALinkIsFollowedToItsEndOrSaysWhyItHasNone) {
    const TempFolder folder;
    const Files::Path end = folder / "end", first = folder / "first", ring = folder / "ring";
    // A relative target counts from the folder that holds the link, not from the working folder.
    // The link is made before its target exists, which the system allows.
    std::filesystem::create_symlink("first", folder / "second");
    std::filesystem::create_symlink(end, first);
    // A link to itself has no end, and following it gives ELOOP and an empty path. A file that
    // does not exist, such as end, is still a proper end with error 0.
    std::filesystem::create_symlink("ring", ring);
    for (const auto& [name, linked, error] : {std::tuple{end, end, 0},
                                              {first, end, 0},
                                              {folder / "second", end, 0},
                                              {ring, Files::Path(), ELOOP}}) {
        const Files::Linked found = Files::linkedFile(name);
        EXPECT_EQ(found.file, linked) << name;
        EXPECT_EQ(found.error, error) << name;
    }
}

TEST(Files, AResourceIsReadAsAnyFileWithABoundThatFitsItsText) {
    const TempFolder folder;
    Files::setResourceRoot(folder.path);
    // The search path is joined into the name as it stands, which is why the message below holds
    // \"./\".
    Files::setSearchPaths({"."});
    Files::write(folder / "font.fnt", "info face=x");
    // One byte above the bound, so the file is refused by the narrowest margin.
    Files::write(folder / "huge.plist", std::string(Files::MaxResourceTextBytes + 1, ' '));
    const LogRecord log;

    EXPECT_EQ(Files::readResource("font.fnt"), "info face=x");
    EXPECT_EQ(Files::readResource("huge.plist"), std::nullopt);
    EXPECT_THAT(log.errors,
                ElementsAre((folder / "./huge.plist").string() + " is larger than 1048576 bytes"));
}

}  // namespace
