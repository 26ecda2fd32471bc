/*
 * Takes words off a line and checks them, each reader building on a simpler one: count calls
 * positive, positive calls number, and number calls word. A word that fails a test ends the
 * reading with a BadLine.
 */
#include "Tools/Courses/CourseLine.h"

#include <charconv>

#include "Classes/Game/Model/StageFileRules.h"

void CourseLine::expectEnd() {
    // Something is left on the line here, so word finds it for the message and does not throw
    // itself.
    if (!isAtEnd()) throw unexpected("the end of the line", word(""));
}

std::string CourseLine::word(const std::string& what) {
    std::string next;
    if (!(words >> next)) throw BadLine("expected " + what);
    return next;
}

int CourseLine::number(const std::string& what) {
    const std::string given = word(what);
    const char* const last = given.data() + given.size();
    short value = 0;  // no measure is larger, so sums of them cannot overflow
    const auto [end, error] = std::from_chars(given.data(), last, value);
    // Turns down 12px, where end stops short of last, and 40000, which does not fit a short.
    if (error != std::errc() || end != last) throw unexpected(what, given);
    return value;
}

int CourseLine::positive(const std::string& what) {
    const int value = number(what);
    if (value <= 0) throw unexpected(what + " above 0", std::to_string(value));
    return value;
}

int CourseLine::count(const std::string& what) {
    constexpr int Most = StageFileRules::LargestTally;
    const int value = positive(what);
    if (value > Most) throw unexpected(what + " up to " + std::to_string(Most), std::to_string(value));
    return value;
}

BadLine CourseLine::unexpected(const std::string& what, const std::string& given) {
    return BadLine("expected " + what + ", not \"" + given + '"');
}
