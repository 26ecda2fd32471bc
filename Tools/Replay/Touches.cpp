#include "Tools/Replay/Touches.h"

#include <algorithm>
#include <sstream>

#include "Engine/Core/Log.h"

namespace {

std::optional<Touch> parseTouch(const std::string& line) {
    std::istringstream words(line);
    int tick = 0;
    std::string action, surplus;
    if (!(words >> tick >> action) || words >> surplus) return std::nullopt;
    if (tick < 0 || (action != "down" && action != "up")) return std::nullopt;
    return Touch{tick, action == "down"};
}

}  // namespace

std::optional<Touches> parseTouches(const std::string& text, const std::string& fileName) {
    Touches touches;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto touch = parseTouch(line);
        if (!touch) {
            LOG_ERROR("%s:%d: expected \"<tick> down\" or \"<tick> up\"", fileName.c_str(), number);
            return std::nullopt;
        }
        touches.push_back(*touch);
    }
    std::ranges::stable_sort(touches, {}, &Touch::tick);
    return touches;
}
