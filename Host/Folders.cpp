#include "Host/Folders.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Store.h"

using namespace engine;

namespace host {
namespace {

using Path = Files::Path;

constexpr const char* SharedPicture = "bestshot.jpg";  // as SHARE saves it

Path libraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&libraryFolder), &library);
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

// A relative path counts as unset, or progress would depend on the working directory.
std::optional<Path> folderIn(const char* variable) {
    const char* setting = std::getenv(variable);
    if (setting && Path(setting).is_absolute()) return setting;
    return std::nullopt;
}

// The game's own folder for its files. Where neither XDG_DATA_HOME nor HOME is set, it lies in the account's
// home folder, which the game looks at but never makes, as it may be one that is meant never to be there.
struct GameFolder {
    Path path;
    std::optional<Path> accountsHome;
};

GameFolder gameFolder() {
    const Path inData = "quillmoor", inHome = ".local/share/quillmoor";
    if (const auto data = folderIn("XDG_DATA_HOME")) return {*data / inData, std::nullopt};
    if (const auto home = folderIn("HOME")) return {*home / inHome, std::nullopt};
    const passwd* user = getpwuid(getuid());
    const Path home = user ? user->pw_dir : "/";
    return {home / inHome, home};
}

// Makes the folder. Empty once it is there; otherwise why it cannot be made.
std::string makeOrSayWhyNot(const GameFolder& folder) {
    std::error_code error;
    if (folder.accountsHome && !std::filesystem::is_directory(*folder.accountsHome, error))
        return format("HOME is not set, and the account's home folder %s is not there",
                      folder.accountsHome->c_str());
    std::filesystem::create_directories(folder.path, error);
    if (!error) return "";
    const std::string fault = Files::whyItCannotBeMade(folder.path / "any");
    return fault.empty() ? error.message() : fault;
}

bool isSameFile(int one, int other) {
    struct stat first {};
    struct stat second {};
    return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// True unless another game that runs holds the folder. This game then holds it until it ends, and never
// waits. Asked again, it keeps the folder that it holds; asked for another, it lets the one that it holds go
// only once it holds the other.
bool isTheOnlyGameIn(const Path& folder) {
    static int held = -1;
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened >= 0 && held >= 0 && isSameFile(opened, held)) {
        close(opened);
        return true;
    }
    // A folder that cannot be held, as on a file system without locks, is taken to be this game's alone.
    if (opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        return false;
    }
    if (held >= 0) close(held);
    held = opened;
    return true;
}

}  // namespace

bool Folders::findResources() {
    const Path resources = (libraryFolder() / "../../Resources").lexically_normal();
    if (std::error_code ignored; !std::filesystem::is_directory(resources, ignored)) {
        LOG_ERROR("the game's pictures and sounds are missing: there is no folder %s", resources.c_str());
        return false;
    }
    Files::setResourceRoot(resources);
    return true;
}

void Folders::openSavedProgress() {
    const GameFolder game = gameFolder();
    const Path& folder = game.path;
    const std::string fault = makeOrSayWhyNot(game);
    Files::setWritableFolder(folder, fault);
    if (!fault.empty()) {
        LOG_ERROR(
            "the folder %s for the game's progress cannot be made: %s; the game starts afresh and saves "
            "nothing in this run",
            folder.c_str(), fault.c_str());
        Store::shared() = Store();
        return;
    }
    const Path progress = folder / "progress.json";
    // Each game would write its own copy over the other's, so the second plays with the progress as it was.
    if (!isTheOnlyGameIn(folder)) {
        LOG_ERROR(
            "another game is running with its progress in %s; this one plays with it but saves no progress",
            folder.c_str());
        Store::shared() = Store(progress, Store::Access::Reading);
        return;
    }
    Files::removeLeftTemporaries(folder / SharedPicture);
    Store::shared() = Store(progress);
}

}  // namespace host
