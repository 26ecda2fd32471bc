#include "Host/ScreenSize.h"

#include <gmock/gmock.h>

#include "Engine/Core/Format.h"

namespace {

std::string read(const char* text) {
    const auto size = host::readScreenSize(text);
    return size ? engine::format("%gx%g", size->width, size->height) : "none";
}

}  // namespace

// As the game's own option reads a size: what it would refuse for its form, this refuses too, and a size
// too small for the game is left for the game to refuse.
TEST(ScreenSize, IsTwoWholeNumbersAboveZeroAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"1136x640", "1136x640"},
        {"2560x1080", "2560x1080"},
        {"1x1", "1x1"},
        {"000001024x768", "1024x768"},  // nine digits
        {"0000001024x768", "none"},
        {"-1x640", "none"},
        {"1136x-1", "none"},
        {"+1136x640", "none"},
        {"0x640", "none"},
        {"1136x0", "none"},
        {"4294967297x640", "none"},
        {"1136x640x2", "none"},
        {"1136x640 ", "none"},
        {" 1136x640", "none"},
        {"1136 x640", "none"},
        {"1136x 640", "none"},
        {"1136X640", "none"},
        {"1136.5x640", "none"},
        {"1136x", "none"},
        {"x640", "none"},
        {"1136", "none"},
        {"", "none"},
    };
    for (const auto& [text, size] : cases) EXPECT_EQ(read(text), size) << '"' << text << '"';
}
