#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds the game's resources by name, and reads and writes whole files.
class Files {
public:
    using Path = std::filesystem::path;

    // Far above what the text of a resource, such as a sheet's frames or a font's glyphs, fills.
    static constexpr std::size_t MaxResourceTextBytes = 1 << 20;
    // Far above what a file of the game's own making, such as a picture that it saved, fills.
    static constexpr std::size_t MaxOwnFileBytes = 64 << 20;

    static void setResourceRoot(Path folder);
    // The folders searched for a resource, in order: relative to the resource root, or absolute.
    static void setSearchPaths(std::vector<Path> folders);

    // Where the game may keep files of its own, and why that folder cannot be made, where it cannot.
    static void setWritableFolder(Path folder, std::string fault = "");
    static const Path& writableFolder();
    // Empty where the writable folder is there or a write may make it; otherwise why it cannot be made, as
    // found once, so that no write makes some of the folders on the way or says so again.
    static const std::string& writableFolderFault();

    static std::optional<Path> find(const std::string& name);
    // A resource that must be there: its absence is an error in the log.
    static std::optional<Path> require(const std::string& name);
    // The text of a resource that must be there, of at most MaxResourceTextBytes, as readRequired reads it.
    static std::optional<std::string> readResource(const std::string& name);

    // What a careful read found: the bytes, or why there are none.
    struct Reading {
        enum class Refusal { None, Missing, NotAFile, TooLarge, Unreadable };

        std::optional<std::string> bytes;
        Refusal refusal = Refusal::None;
        std::string reason;  // to follow the file's name in a message, as in "is a named pipe"
    };
    // Reads a regular file, or one that a link leads to, of at most maxBytes. Anything else is not read,
    // and no pipe or device is even opened: it could block, or never end.
    static Reading readFile(const Path& file, std::size_t maxBytes);
    // The same, for a file whose failure needs no word in the log.
    static std::optional<std::string> read(const Path& file, std::size_t maxBytes = MaxOwnFileBytes);
    // The same, but a failure is an error in the log that names the file and says why.
    static std::optional<std::string> readRequired(const Path& file, std::size_t maxBytes);

    // Where a name leads through its links: the file, which may not exist yet, and is the name itself when it
    // is no link. Or no file and the system's error number, when the links cannot be followed to an end, as
    // when they go round in a ring.
    struct Linked {
        Path file;
        int error = 0;
    };
    static Linked linkedFile(const Path& file);
    // Empty when a write can make the file that the name leads to, which does not exist yet; otherwise why
    // not, as "/a is a link to /b, which does not exist". The name's own folder is made by the write, but not
    // one that a link leads into.
    static std::string whyItCannotBeMade(const Path& file);
    // Replaces the file that the name leads to, durably and in one step, in the file's own folder, so that a
    // link stays a link and the file keeps its permissions and, where the process may give it, its owner.
    // Only a regular file is replaced, or a missing one made; a pipe, a device, a socket or a folder at the
    // end of the links is left as it is, as judged at the time of the write. No name that stands in that
    // folder can make it block or write elsewhere. A failure is one error in the log that names what stood in
    // the way, and leaves the old file whole.
    static bool write(const Path& file, std::string_view bytes);
    // Gives the file a new name, but only one that is free. Returns 0, or the system's error number:
    // EEXIST when the name is taken.
    static int renameToFreeName(const Path& file, const Path& name);
    // A write cut short, as when its process is killed, leaves its temporary beside the file. This removes
    // those of processes that no longer run: only regular files of this user, under the very names that the
    // write gives them, and not changed for a minute, since a game that this process cannot see, as in a
    // container or on another machine, may still be writing one.
    static void removeLeftTemporaries(const Path& file);
};

}  // namespace engine
