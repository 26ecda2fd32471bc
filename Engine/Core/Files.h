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

    static void setResourceRoot(Path folder);
    // The folders searched for a resource, in order: relative to the resource root, or absolute.
    static void setSearchPaths(std::vector<Path> folders);

    // Where the game may keep files of its own.
    static void setWritableFolder(Path folder);
    static const Path& writableFolder();

    static std::optional<Path> find(const std::string& name);
    // A resource that must be there: its absence is an error in the log.
    static std::optional<Path> require(const std::string& name);
    static std::optional<std::string> readResource(const std::string& name);

    static std::optional<std::string> read(const Path& file);
    // The same, but a failure is an error in the log.
    static std::optional<std::string> readRequired(const Path& file);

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
    // The same, but a failure is an error in the log that names the file and says why.
    static std::optional<std::string> readRequired(const Path& file, std::size_t maxBytes);
    // Replaces the file durably and in one step. A failure is logged and leaves the old file whole.
    static bool write(const Path& file, std::string_view bytes);
};

}  // namespace engine
