#include "Host/ScreenSize.h"

#include <charconv>

namespace host {
namespace {

constexpr std::size_t MostDigits = 9;

// A side's digits at the start of the text, which moves on past them.
std::optional<unsigned> readSide(std::string_view& text) {
    unsigned side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const auto digits = std::size_t(end - text.data());
    if (error != std::errc() || digits > MostDigits || side == 0) return std::nullopt;
    text.remove_prefix(digits);
    return side;
}

}  // namespace

std::optional<engine::Size> readScreenSize(std::string_view text) {
    const auto width = readSide(text);
    if (!width || !text.starts_with('x')) return std::nullopt;
    text.remove_prefix(1);
    const auto height = readSide(text);
    if (!height || !text.empty()) return std::nullopt;
    return engine::Size{float(*width), float(*height)};
}

}  // namespace host
