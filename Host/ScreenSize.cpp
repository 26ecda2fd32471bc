/*
 * Reads a screen size from a program's arguments. readScreenOptions walks them and gives the text
 * of each size to readScreenSize, which has readSide take the width and then the height off the
 * front of one view. Null from either ends the walk at once.
 */
#include "Host/ScreenSize.h"

#include <charconv>

#include "Engine/Loop/MainLoop.h"

namespace host {
namespace {

constexpr std::size_t MostDigits = 9;
constexpr std::string_view SizeOption = "--size";

// A side's digits at the start of the text, which moves on past them.
std::optional<unsigned> readSide(std::string_view& text) {
    unsigned side = 0;
    // For an unsigned number from_chars takes neither a sign nor leading space, so "-5" fails
    // here.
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
    // Of "1136x640" the width has left "x640"; without the x, the height can be read.
    text.remove_prefix(1);
    const auto height = readSide(text);
    if (!height || !text.empty()) return std::nullopt;
    return engine::Size{float(*width), float(*height)};
}

std::optional<engine::Size> readScreenOptions(std::span<char* const> arguments,
                                              const std::function<bool(std::string_view)>& takeOther) {
    engine::Size screen = engine::DefaultFrameSize;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> size;
        // The exact match comes first, so the prefix test below meets only longer arguments and
        // has a character to look at after the name.
        if (argument == SizeOption) {
            size = ++i < arguments.size() ? arguments[i] : "";
        } else if (argument.starts_with(SizeOption) && argument[SizeOption.size()] == '=') {
            size = argument.substr(SizeOption.size() + 1);
        } else if (takeOther && takeOther(argument)) {
            continue;
        } else {
            return std::nullopt;
        }
        const auto named = readScreenSize(*size);
        if (!named) return std::nullopt;
        screen = *named;
    }
    return screen;
}

}  // namespace host
