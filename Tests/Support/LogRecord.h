#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

// Collects the log while it lives. Without one, any logged error fails the running test.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    std::vector<std::string> errors;
    std::vector<std::string> diagnostics;  // a tagged one reads "tag: text"

private:
    bool wasVerbose;
    engine::Log::Sink previousSink;
};
