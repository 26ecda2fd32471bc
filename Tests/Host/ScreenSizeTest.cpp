#include "Host/ScreenSize.h"

#include <gmock/gmock.h>

#include <regex>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Loop/MainLoop.h"

namespace {

std::string named(std::optional<engine::Size> size) {
    return size ? engine::format("%gx%g", size->width, size->height) : "none";
}

std::string read(const char* text) { return named(host::readScreenSize(text)); }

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

// Both forms of the game's own option, the last one winning; a size mistyped, or an option that is no size,
// is refused rather than read as the default.
TEST(ScreenSize, IsReadFromEitherFormOfTheOptionAndNoOtherArgument) {
    const struct {
        std::vector<const char*> arguments;
        const char* size;
    } cases[] = {
        {{}, "1136x640"},
        {{"--size", "1920x1080"}, "1920x1080"},
        {{"--size=1920x1080"}, "1920x1080"},
        {{"--size=1024x768", "--size", "2560x1080"}, "2560x1080"},
        {{"--size", "2560x1080", "--size=1024x768"}, "1024x768"},
        {{"--size=192x1080"}, "192x1080"},  // the game refuses it as too narrow
        // A character dropped, or one too many.
        {{"--size1920x1080"}, "none"},
        {{"--siz=1920x1080"}, "none"},
        {{"-size=1920x1080"}, "none"},
        {{"--size=19201080"}, "none"},
        {{"--size=1920x"}, "none"},
        {{"--size="}, "none"},
        {{"--size"}, "none"},
        {{"--size", "--size=1920x1080"}, "none"},
        {{"--size==1920x1080"}, "none"},
        {{"--sizes=1920x1080"}, "none"},
        {{"1920x1080"}, "none"},
    };
    for (const auto& [arguments, size] : cases) {
        std::vector<char*> words;
        for (const char* each : arguments) words.push_back(const_cast<char*>(each));
        EXPECT_EQ(named(host::readScreenOptions(words)), size) << testing::PrintToString(arguments);
    }
}

// The window benchmark takes arguments of its own beside the size.
TEST(ScreenSize, LeavesOtherArgumentsToTheProgram) {
    std::string only;
    const auto takeName = [&](std::string_view other) {
        if (other.starts_with('-')) return false;
        only = other;
        return true;
    };
    char size[] = "--size=1024x768", name[] = "stage-01", unknown[] = "--alone";
    char* const arguments[] = {name, size};
    EXPECT_EQ(named(host::readScreenOptions(arguments, takeName)), "1024x768");
    EXPECT_EQ(only, "stage-01");
    char* const refused[] = {size, unknown};
    EXPECT_EQ(named(host::readScreenOptions(refused, takeName)), "none");
}

// The engine's default screen is the one that the game's Java class starts with unless told of another.
TEST(ScreenSize, TheDefaultIsTheGamesOwn) {
    const auto source = engine::Files::read(QUILLMOOR_ROOT "/Host/quillmoor/Screen.java");
    ASSERT_TRUE(source);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(*source, found, std::regex(R"(new Screen\((\d+), (\d+)\))")));
    EXPECT_EQ(found[1].str() + "x" + found[2].str(), named(engine::DefaultFrameSize));
}
