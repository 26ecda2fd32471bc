#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
