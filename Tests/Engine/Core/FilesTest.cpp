#include "Engine/Core/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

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
