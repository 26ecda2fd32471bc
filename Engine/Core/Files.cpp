#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

using Path = Files::Path;

Path resourceRoot;
Path writableRoot;
std::string writableRootFault;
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
    // A name under one that is no folder does not exist either.
    if (error == ENOENT || error == ENOTDIR) return refusal(Refusal::Missing, "does not exist");
    return refusal(Refusal::Unreadable, format("cannot be read (%s)", std::strerror(error)));
}

const char* kindOf(const struct stat& file) {
    return S_ISREG(file.st_mode)    ? "a regular file"
           : S_ISFIFO(file.st_mode) ? "a named pipe"
           : S_ISCHR(file.st_mode)  ? "a character device"
           : S_ISBLK(file.st_mode)  ? "a block device"
           : S_ISDIR(file.st_mode)  ? "a folder"
           : S_ISSOCK(file.st_mode) ? "a socket"
           : S_ISLNK(file.st_mode)  ? "a link"
                                    : "something else";
}

// Empty for a regular file.
std::string whatElseItIs(const struct stat& file) {
    if (S_ISREG(file.st_mode)) return "";
    return format("is %s, not a regular file", kindOf(file));
}

Reading tooLarge(std::size_t maxBytes) {
    return refusal(Refusal::TooLarge, format("is larger than %zu bytes", maxBytes));
}

// Between a file's name and the process and number of a temporary that is to replace it.
constexpr const char* TemporaryMark = ".new-";
// A write takes milliseconds: a temporary that has not changed for this long is no longer being written.
constexpr std::time_t StillSeconds = 60;

Path folderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

// Follows the links that the path is, to the name that is none. Returns 0, or the system's error number.
int followLinks(Path& path) {
    constexpr int MostLinks = 40;  // as many as the system follows in one name
    for (int count = 0; count < MostLinks; ++count) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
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

    // The owner, where the process may give it, and the permission bits of the file that it replaces. The
    // bits that would run a program as its owner or group are not carried over onto what the game writes.
    bool takeOwnerAndMode(const struct stat& replaced) const {
        if (descriptor < 0) return false;
        if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 && errno != EPERM && errno != EINVAL)
            return false;
        return fchmod(descriptor, replaced.st_mode & 0777) == 0;
    }
    bool write(std::string_view bytes) const {
        if (descriptor < 0) return false;
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }
    bool sync() const { return fsync(descriptor) == 0; }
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

// Empty when the folder is there or the write can make it; otherwise why it cannot, to follow "cannot write
// FILE: ". The nearest name on the way that exists tells.
std::string folderFault(const Path& folder, bool mayMake) {
    for (Path at = folder;; at = at.parent_path()) {
        struct stat status {};
        if (stat(at.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) return format("%s is %s, not a folder", at.c_str(), kindOf(status));
            return at == folder || mayMake ? "" : format("there is no folder %s", folder.c_str());
        }
        if (errno == ENOTDIR) continue;  // a name further up is no folder, and tells what it is
        if (errno != ENOENT) return format("%s cannot be looked at (%s)", at.c_str(), std::strerror(errno));
        if (lstat(at.c_str(), &status) == 0) {
            std::error_code ignored;
            return format("%s is a link to %s, which does not exist", at.c_str(),
                          std::filesystem::read_symlink(at, ignored).c_str());
        }
        if (!at.has_relative_path()) return "";
    }
}

// Empty when the file in the open folder is a regular one, or none, which leaves the status empty; otherwise
// why it may not be replaced, to follow "cannot write NAME: ".
std::string whatStandsAt(int folder, const Path& file, struct stat& status) {
    status = {};
    if (fstatat(folder, file.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? "" : std::strerror(errno);
    const std::string other = whatElseItIs(status);
    return other.empty() ? "" : format("%s %s, and is left as it is", file.c_str(), other.c_str());
}

// Empty, or why the file was not replaced, to follow "cannot write NAME: ".
std::string replaceFile(const Path& name, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(folderOf(name), ignored);
    Path file = name;
    if (const int reason = followLinks(file)) return std::strerror(reason);
    const OpenFile folder(folderOf(file), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) {
        const int reason = errno;
        const std::string fault = folderFault(folderOf(file), file == name);
        return fault.empty() ? std::strerror(reason) : fault;
    }

    Temporary temporary(folder.descriptor, file.filename());
    if (!temporary.write(bytes)) return std::strerror(errno);
    struct stat replaced {};
    if (const std::string fault = whatStandsAt(folder.descriptor, file, replaced); !fault.empty())
        return fault;
    if ((replaced.st_mode && !temporary.takeOwnerAndMode(replaced)) || !temporary.sync())
        return std::strerror(errno);
    // Judged again just before it is replaced, as the file may have been swapped for something else while the
    // new one was made safe, which takes milliseconds.
    if (const std::string fault = whatStandsAt(folder.descriptor, file, replaced); !fault.empty())
        return fault;
    if (!temporary.renameTo(file.filename())) return std::strerror(errno);
    return fsync(folder.descriptor) == 0 ? "" : std::strerror(errno);
}

// The process that the name says is writing the temporary, when the name is one that this game gives a
// temporary beside the file, exactly: the file's name, the mark, then a process and a number in plain digits.
std::optional<pid_t> writerOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(TemporaryMark)) return std::nullopt;
    const std::string_view rest = name.substr(file.size() + std::strlen(TemporaryMark));
    const char* const end = rest.data() + rest.size();
    int pid = 0;
    unsigned number = 0;
    const auto [afterPid, pidFault] = std::from_chars(rest.data(), end, pid);
    if (pidFault != std::errc() || afterPid == end || *afterPid != '-') return std::nullopt;
    const auto [afterNumber, numberFault] = std::from_chars(afterPid + 1, end, number);
    if (numberFault != std::errc() || afterNumber != end) return std::nullopt;
    // No sign, no leading zero, nothing left over: the very name that the write gave it.
    if (pid <= 0 || format("%d-%u", pid, number) != rest) return std::nullopt;
    return pid;
}

}  // namespace

void Files::setResourceRoot(Path folder) { resourceRoot = std::move(folder); }

void Files::setSearchPaths(std::vector<Path> folders) { searchPaths = std::move(folders); }

void Files::setWritableFolder(Path folder, std::string fault) {
    writableRoot = std::move(folder);
    writableRootFault = std::move(fault);
}

const Path& Files::writableFolder() { return writableRoot; }

const std::string& Files::writableFolderFault() { return writableRootFault; }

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

Files::Linked Files::linkedFile(const Path& file) {
    Path linked = file;
    const int error = followLinks(linked);
    return error ? Linked{{}, error} : Linked{linked, 0};
}

std::string Files::whyItCannotBeMade(const Path& file) {
    const auto [linked, error] = linkedFile(file);
    if (error) return std::strerror(error);
    const std::string fault = folderFault(folderOf(linked), linked == file);
    if (fault.empty() || linked == file) return fault;
    return format("it leads to %s, and %s", linked.c_str(), fault.c_str());
}

bool Files::write(const Path& file, std::string_view bytes) {
    const std::string fault = replaceFile(file, bytes);
    if (!fault.empty()) LOG_ERROR("cannot write %s: %s", file.c_str(), fault.c_str());
    return fault.empty();
}

void Files::removeLeftTemporaries(const Path& name) {
    Path file = name;
    if (followLinks(file) != 0) return;
    const OpenFile folder(folderOf(file), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return;
    const std::string fileName = file.filename();
    const std::time_t now = std::time(nullptr);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string left = entry->path().filename();
        const auto writer = writerOf(left, fileName);
        struct stat status {};
        if (!writer || fstatat(folder.descriptor, left.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Another user's, or one that a save may still be writing, as one of a game that this process cannot
        // see, in a container or on another machine that shares the folder.
        if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || now - status.st_mtime < StillSeconds)
            continue;
        if (kill(*writer, 0) == 0 || errno != ESRCH) continue;  // its game may still be saving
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
