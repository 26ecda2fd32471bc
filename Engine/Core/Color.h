#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color&) const = default;
};

// Of two amounts in 255ths of full: the one taken of the other, as a tint or an opacity takes its share.
constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}
constexpr Color multiply(Color a, Color b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

inline constexpr Color White{255, 255, 255};
inline constexpr Color Gray{166, 166, 166};
inline constexpr Color Black{0, 0, 0};

}  // namespace engine
