#include "Host/RasteriserThreads.h"

#include <cstdlib>
#include <string>

#include "Engine/Core/Log.h"

namespace host::rasteriserThreads {
namespace {

constexpr const char* Variable = "LP_NUM_THREADS";

bool isChosenByHost = false;
int threadsInForce = -1;

bool isSoftware(std::string_view renderer) {
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

void choose() {
    const char* setting = std::getenv(Variable);
    isChosenByHost = !setting || !*setting;
    if (isChosenByHost) setenv(Variable, std::to_string(Chosen).c_str(), true);
}

void keepFor(std::string_view renderer) {
    if (!isSoftware(renderer)) {
        if (isChosenByHost) unsetenv(Variable);
        isChosenByHost = false;
        threadsInForce = -1;
        return;
    }
    const char* setting = std::getenv(Variable);
    threadsInForce = setting && *setting ? std::atoi(setting) : -1;
    LOG_TAGGED("host", "drawn by %.*s, with %d rasteriser threads%s", int(renderer.size()), renderer.data(),
               threadsInForce, isChosenByHost ? ", as the host chose" : "");
}

int inForce() { return threadsInForce; }

}  // namespace host::rasteriserThreads
