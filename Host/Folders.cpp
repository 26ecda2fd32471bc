#include "Host/Folders.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/Files.h"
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

Path homeFolder() {
    if (const auto home = folderIn("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

Path dataFolder() {
    const auto chosen = folderIn("XDG_DATA_HOME");
    return chosen ? *chosen : homeFolder() / ".local/share";
}

// True unless another game that runs holds the folder. This game then holds it until it ends, and never
// waits.
bool isTheOnlyGameIn(const Path& folder) {
    static int held = -1;
    if (held >= 0) close(held);
    held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be held, as on a file system without locks, is taken to be this game's alone.
    return held < 0 || flock(held, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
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
    const Path folder = dataFolder() / "quillmoor";
    Files::setWritableFolder(folder);
    std::error_code ignored;  // the store says what keeps it from saving there
    std::filesystem::create_directories(folder, ignored);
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
