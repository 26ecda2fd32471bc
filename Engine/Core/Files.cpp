#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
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
    OpenFile(const Path& path, int flags) : OpenFile(AT_FDCWD, path, flags) {}
    // A name in the folder, which is open.
    OpenFile(int folder, const Path& path, int flags)
        : descriptor(openat(folder, path.c_str(), flags | O_CLOEXEC, 0666)) {}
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

// Between a file's name and the process and number of a temporary that is to replace it.
constexpr const char* TemporaryMark = ".new-";

Path folderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

// Follows the links that the path is, to the name that is none. Returns 0, or the system's error number.
int followLinks(Path& path) {
    constexpr int MostLinks = 40;  // as many as the system follows in one name
    for (int count = 0; count < MostLinks; ++count) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) return 0;
        std::error_code error;
        const Path target = std::filesystem::read_symlink(path, error);
        if (error) return error.value();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

// A new, empty file in the folder, under a name that nothing stood at before. It is never a link, a pipe
// or anything that another program made, however the folder is filled.
class Temporary {
public:
    Temporary(int folder, const std::string& beside) : folder(folder) {
        static std::atomic<unsigned> made = 0;
        constexpr int Tries = 100;
        for (int tries = 0; tries < Tries; ++tries) {
            name = format("%s%s%d-%u", beside.c_str(), TemporaryMark, int(getpid()), made++);
            descriptor = openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            if (descriptor >= 0 || errno != EEXIST) break;
        }
    }
    Temporary(const Temporary&) = delete;
    ~Temporary() {
        if (descriptor < 0) return;
        close(descriptor);
        if (!isKept) unlinkat(folder, name.c_str(), 0);
    }

    bool writeAndSync(std::string_view bytes) const {
        if (descriptor < 0) return false;
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return fsync(descriptor) == 0;
    }
    bool renameTo(const std::string& file) {
        isKept = renameat(folder, name.c_str(), folder, file.c_str()) == 0;
        return isKept;
    }

private:
    const int folder;
    std::string name;
    int descriptor = -1;
    bool isKept = false;
};

// Returns 0, or the system's error number.
int replaceFile(const Path& name, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(folderOf(name), error);
    Path file = name;
    if (const int reason = followLinks(file)) return reason;
    const OpenFile folder(folderOf(file), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return error ? error.value() : errno;

    Temporary temporary(folder.descriptor, file.filename());
    if (!temporary.writeAndSync(bytes) || !temporary.renameTo(file.filename())) return errno;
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
    return file ? readRequired(*file, MaxResourceTextBytes) : std::nullopt;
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

std::optional<std::string> Files::read(const Path& file, std::size_t maxBytes) {
    return readFile(file, maxBytes).bytes;
}

std::optional<Path> Files::linkedFile(const Path& file) {
    Path linked = file;
    return followLinks(linked) == 0 ? std::optional(linked) : std::nullopt;
}

bool Files::write(const Path& file, std::string_view bytes) {
    const int reason = replaceFile(file, bytes);
    if (reason != 0) LOG_ERROR("cannot write %s: %s", file.c_str(), std::strerror(reason));
    return reason == 0;
}

void Files::removeLeftTemporaries(const Path& name) {
    Path file = name;
    if (followLinks(file) != 0) return;
    const OpenFile folder(folderOf(file), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return;
    const std::string prefix = file.filename().string() + TemporaryMark;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string left = entry->path().filename();
        int pid = 0;
        unsigned number = 0;
        if (!left.starts_with(prefix) ||
            std::sscanf(left.c_str() + prefix.size(), "%d-%u", &pid, &number) != 2 || pid <= 0)
            continue;
        if (kill(pid, 0) == 0 || errno != ESRCH) continue;  // its game may still be saving
        struct stat status {};
        if (fstatat(folder.descriptor, left.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            unlinkat(folder.descriptor, left.c_str(), 0);
    }
}

int Files::renameToFreeName(const Path& file, const Path& name) {
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot rename so: a second name, which fails when taken, and then the first goes.
    if (link(file.c_str(), name.c_str()) != 0) return errno;
    return unlink(file.c_str()) == 0 ? 0 : errno;
}

}  // namespace engine
