#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Format.h"

namespace engine {

// Errors always reach stderr; diagnostics do only with QUILLMOOR_LOG=1.
class Log {
public:
    enum class Level { Diagnostic, Error };
    struct Line {
        Level level;
        std::string tag;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    static bool isVerbose() { return verbose; }
    static void setVerbose(bool on) { verbose = on; }

    // Sends the lines to `sink` (to stderr when it is empty) and returns the one it replaces.
    static Sink redirect(Sink sink);
    static void write(const Line& line);

private:
    static bool verbose;
};

}  // namespace engine

// Macros, so that a diagnostic that is off does not even evaluate its arguments.
#define LOG_TAGGED(tag, ...)                                                                      \
    (engine::Log::isVerbose()                                                                     \
         ? engine::Log::write({engine::Log::Level::Diagnostic, tag, engine::format(__VA_ARGS__)}) \
         : void())
#define LOG_DEBUG(...) LOG_TAGGED("", __VA_ARGS__)
#define LOG_ERROR(...) engine::Log::write({engine::Log::Level::Error, "", engine::format(__VA_ARGS__)})

// A broken invariant is an error in the log, and the game carries on.
#define ENGINE_FAIL(message) LOG_ERROR("Assert failed: %s (%s:%d)", message, __FILE_NAME__, __LINE__)
#define ENGINE_ASSERT(condition, message) ((condition) ? void() : ENGINE_FAIL(message))
