/*
 * Hands each line to the redirected sink or, while that is empty, prints it to stderr, where an
 * error is labelled "error" whatever its tag.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

bool isAskedToBeVerbose() {
    const char* setting = std::getenv("QUILLMOOR_LOG");
    return setting && std::string_view(setting) == "1";
}

// Made at the first call, so it is ready even for a static initializer elsewhere.
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

bool Log::verbose = isAskedToBeVerbose();

Log::Sink Log::redirect(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

void Log::write(const Line& line) {
    if (currentSink()) return currentSink()(line);

    const std::string label = line.level == Level::Error ? "error" : line.tag;
    std::fprintf(stderr, "%s%s%s\n", label.c_str(), label.empty() ? "" : ": ", line.text.c_str());
}

}  // namespace engine
