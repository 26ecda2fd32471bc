#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A press or a release of the control button, just before a tick.
struct RecordedTouch {
    int tick = 0;
    bool isDown = false;

    bool operator==(const RecordedTouch&) const = default;
};

// In the order of their ticks; those of one tick in the order given.
using Touches = std::vector<RecordedTouch>;

// Reads lines of "<tick> down" and "<tick> up", where # starts a comment. Any other line gives
// nothing, and an error that names it.
std::optional<Touches> parseTouches(const std::string& text, const std::string& fileName);
// Far above what a recording of a whole stage or battle fills: a larger file is not read.
constexpr std::size_t MaxTouchesBytes = 1 << 20;
std::optional<Touches> readTouches(const std::filesystem::path& file);
