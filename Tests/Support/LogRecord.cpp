/*
 * Puts its own sink in the log, sorting lines by level, and gives back the earlier sink and
 * verbosity when it is destroyed.
 */
#include "Tests/Support/LogRecord.h"

using engine::Log;

LogRecord::LogRecord() : wasVerbose(Log::isVerbose()) {
    Log::setVerbose(true);
    previousSink = Log::redirect([this](const Log::Line& line) {
        auto& lines = line.level == Log::Level::Error ? errors : diagnostics;
        lines.push_back(line.tag.empty() ? line.text : line.tag + ": " + line.text);
    });
}

LogRecord::~LogRecord() {
    Log::redirect(std::move(previousSink));
    Log::setVerbose(wasVerbose);
}
