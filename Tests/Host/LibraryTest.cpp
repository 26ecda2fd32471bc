#include <gmock/gmock.h>

#include <regex>

#include "Tests/Host/ReleaseBuild.h"
#include "Tests/Support/Process.h"

using namespace testing;

namespace {

// What readelf shows of the game's library, in each line that matches: its first group.
Strings readLibrary(const std::string& option, const std::regex& line) {
    Process tool({"readelf", option, "--wide", ReleaseBuild / "libquillmoor.so"});
    EXPECT_EQ(tool.exitStatus(), 0) << PrintToString(tool.output());
    Strings found;
    std::smatch match;
    for (const std::string& each : tool.output()) {
        if (std::regex_search(each, match, line)) found.push_back(match[1]);
    }
    return found;
}

}  // namespace

// The game reaches the display through SDL alone: only the launcher reads the X display itself. SDL may
// need libX11 in its turn, and load more of X as it likes; what counts is the game library's own link.
TEST(Library, NeedsNoXlibOfItsOwn) {
    const Strings needed = readLibrary("--dynamic", std::regex(R"(\(NEEDED\).*\[(.*)\])"));
    EXPECT_THAT(needed, AllOf(Contains("libSDL2-2.0.so.0"), Each(Not(StartsWith("libX11")))));
    // Xlib's functions begin with X and a capital.
    const Strings undefined = readLibrary("--dyn-syms", std::regex(R"( UND ([^@ ]+))"));
    EXPECT_THAT(undefined, AllOf(Contains("SDL_CreateWindow"), Each(Not(ContainsRegex("^X[A-Z]")))));
}
