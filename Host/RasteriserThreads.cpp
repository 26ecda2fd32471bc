/*
 * Tells software drawing from a GPU's by the renderer's name and logs the thread setting that
 * applies; keepFor leaves the number in one variable, from which inForce answers.
 */
#include "Host/RasteriserThreads.h"

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace host::rasteriserThreads {
namespace {

int threadsInForce = -1;

bool isSoftware(std::string_view renderer) {
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

void keepFor(std::string_view renderer, const char* setting) {
    // An empty setting counts as none, just as null does.
    const bool isSet = setting && *setting;
    threadsInForce = isSoftware(renderer) && isSet ? std::atoi(setting) : -1;
    if (!isSoftware(renderer)) return;
    if (isSet) {
        // The name goes with its length, as a string_view need not end in a null.
        LOG_TAGGED("host", "drawn by %.*s, with %d rasteriser thread%s", int(renderer.size()),
                   renderer.data(), threadsInForce, threadsInForce == 1 ? "" : "s");
    } else {
        LOG_TAGGED("host", "drawn by %.*s, with as many rasteriser threads as Mesa chooses",
                   int(renderer.size()), renderer.data());
    }
}

int inForce() { return threadsInForce; }

}  // namespace host::rasteriserThreads
