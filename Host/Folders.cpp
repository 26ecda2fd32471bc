#include "Host/Folders.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Store.h"

using namespace engine;

namespace host {
namespace {

using Path = Files::Path;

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
    Store::shared() = Store(folder / "progress.json");
}

}  // namespace host
