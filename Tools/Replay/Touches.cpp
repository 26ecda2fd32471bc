/*
 * Turns text into touches sorted by tick, line by line; a single bad line rejects the whole
 * recording.
 */
#include "Tools/Replay/Touches.h"

#include <algorithm>
#include <sstream>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace {

std::optional<RecordedTouch> parseTouch(const std::string& line) {
    std::istringstream words(line);
    int tick = 0;
    std::string action, surplus;
    // Exactly two words are accepted: "5" lacks an action, and "5 down 7" has a word too many.
    if (!(words >> tick >> action) || words >> surplus) return std::nullopt;
    if (tick < 0 || (action != "down" && action != "up")) return std::nullopt;
    return RecordedTouch{tick, action == "down"};
}

}  // namespace

std::optional<Touches> parseTouches(const std::string& text, const std::string& fileName) {
    Touches touches;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // With no # the find gives npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('#'));
        // The \r lets blank lines with Windows line ends pass as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto touch = parseTouch(line);
        if (!touch) {
            LOG_ERROR("%s:%d: expected \"<tick> down\" or \"<tick> up\"", fileName.c_str(), number);
            return std::nullopt;
        }
        touches.push_back(*touch);
    }
    // Replay::playUntil searches by tick and needs this order. A stable sort keeps a press and a
    // release on the same tick as they were written.
    std::ranges::stable_sort(touches, {}, &RecordedTouch::tick);
    return touches;
}

std::optional<Touches> readTouches(const std::filesystem::path& file) {
    const auto text = engine::Files::readRequired(file, MaxTouchesBytes);
    return text ? parseTouches(*text, file) : std::nullopt;
}
