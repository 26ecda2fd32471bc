#pragma once

#include <array>

#include "Engine/Core/Color.h"

inline constexpr const char* SystemFont = "Arial";
inline constexpr const char* NumberFont = "number_font.fnt";
inline constexpr const char* MainFont = "main_font.fnt";
inline constexpr const char* EndingFont = "ending_font.fnt";
inline constexpr const char* AllClearFont = "allclear_font.fnt";

using Palette = std::array<engine::Color, 6>;

// By background type: day, night, sunset, blood red, overcast, castle.
inline constexpr Palette SkyColors{
    {{108, 192, 216}, {29, 43, 105}, {248, 182, 43}, {195, 13, 35}, {137, 137, 137}, {0, 0, 0}}};
inline constexpr Palette MountainColors{
    {{64, 146, 142}, {21, 32, 65}, {203, 124, 19}, {122, 23, 28}, {89, 86, 86}, {51, 51, 51}}};

// The progress meter's back, then its three bars.
inline constexpr Palette AccentColors{
    {{255, 255, 255}, {137, 137, 137}, {243, 152, 0}, {142, 195, 31}, {255, 255, 255}, {128, 0, 0}}};
