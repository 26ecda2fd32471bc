#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

using Path = Files::Path;

Path resourceRoot;
Path writableRoot;
std::vector<Path> searchPaths;

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }

    const int descriptor;
};

using Reading = Files::Reading;
using Refusal = Reading::Refusal;

Reading refusal(Refusal why, std::string reason) { return {std::nullopt, why, std::move(reason)}; }

Reading failure(int error) {
    if (error == ENOENT) return refusal(Refusal::Missing, "does not exist");
    return refusal(Refusal::Unreadable, format("cannot be read (%s)", std::strerror(error)));
}

// Empty for a regular file.
std::string whatElseItIs(const struct stat& file) {
    if (S_ISREG(file.st_mode)) return "";
    const char* kind = S_ISFIFO(file.st_mode)   ? "a named pipe"
                       : S_ISCHR(file.st_mode)  ? "a character device"
                       : S_ISBLK(file.st_mode)  ? "a block device"
                       : S_ISDIR(file.st_mode)  ? "a folder"
                       : S_ISSOCK(file.st_mode) ? "a socket"
                                                : "something else";
    return format("is %s, not a regular file", kind);
}

Reading tooLarge(std::size_t maxBytes) {
    return refusal(Refusal::TooLarge, format("is larger than %zu bytes", maxBytes));
}

bool writeAndSync(const Path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.descriptor) == 0;
}

// Returns 0, or the system's error number.
int replaceFile(const Path& file, std::string_view bytes) {
    const Path folderPath = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return error ? error.value() : errno;

    // Two running games must not write the same temporary file at once.
    flock(folder.descriptor, LOCK_EX);
    const Path temporary = Path(file) += ".new";
    if (!writeAndSync(temporary, bytes) || rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        return reason;
    }
    return fsync(folder.descriptor) == 0 ? 0 : errno;
}

}  // namespace

void Files::setResourceRoot(Path folder) { resourceRoot = std::move(folder); }

void Files::setSearchPaths(std::vector<Path> folders) { searchPaths = std::move(folders); }

void Files::setWritableFolder(Path folder) { writableRoot = std::move(folder); }

const Path& Files::writableFolder() { return writableRoot; }

std::optional<Path> Files::find(const std::string& name) {
    for (const Path& folder : searchPaths) {
        Path file = resourceRoot / folder / name;
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<Path> Files::require(const std::string& name) {
    auto file = find(name);
    if (!file) LOG_ERROR("%s is missing from the resources", name.c_str());
    return file;
}

std::optional<std::string> Files::readResource(const std::string& name) {
    const auto file = require(name);
    return file ? readRequired(*file) : std::nullopt;
}

std::optional<std::string> Files::read(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;

    std::string bytes;
    char buffer[16384];
    while (const ssize_t count = ::read(file.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

Reading Files::readFile(const Path& path, std::size_t maxBytes) {
    struct stat status {};
    // Looked at before opening, since opening a named pipe waits for a writer.
    if (stat(path.c_str(), &status) != 0) return failure(errno);
    if (std::string other = whatElseItIs(status); !other.empty()) return refusal(Refusal::NotAFile, other);

    // The file may have been swapped for another meanwhile; this one is the file that is read.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() || fstat(file.descriptor, &status) != 0) return failure(errno);
    if (std::string other = whatElseItIs(status); !other.empty()) return refusal(Refusal::NotAFile, other);
    if (std::size_t(status.st_size) > maxBytes) return tooLarge(maxBytes);

    std::string bytes;
    bytes.reserve(status.st_size);
    char buffer[16384];
    // Up to one byte more than it may hold, to tell a file that has grown meanwhile.
    while (bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t count = ::read(file.descriptor, buffer, wanted);
        if (count < 0 && errno != EINTR) return failure(errno);
        if (count == 0) break;
        if (count > 0) bytes.append(buffer, count);
    }
    if (bytes.size() > maxBytes) return tooLarge(maxBytes);
    return {std::move(bytes), Refusal::None, ""};
}

std::optional<std::string> Files::readRequired(const Path& path, std::size_t maxBytes) {
    Reading reading = readFile(path, maxBytes);
    if (!reading.bytes) LOG_ERROR("%s %s", path.c_str(), reading.reason.c_str());
    return std::move(reading.bytes);
}

std::optional<std::string> Files::readRequired(const Path& file) {
    auto bytes = read(file);
    if (!bytes) LOG_ERROR("cannot read %s: %s", file.c_str(), std::strerror(errno));
    return bytes;
}

bool Files::write(const Path& file, std::string_view bytes) {
    const int reason = replaceFile(file, bytes);
    if (reason != 0) LOG_ERROR("cannot write %s: %s", file.c_str(), std::strerror(reason));
    return reason == 0;
}

}  // namespace engine
