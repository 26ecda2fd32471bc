#include "Host/RasteriserThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> setting() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

TEST(RasteriserThreads, TheHostChoosesForSoftwareDrawingOnlyWhereThePlayerHasNot) {
    const std::string chosen = std::to_string(host::rasteriserThreads::Chosen);
    const struct {
        std::optional<std::string> player;
        const char* renderer;
        std::optional<std::string> after;
        int inForce;
    } cases[] = {
        {std::nullopt, "llvmpipe (LLVM 15.0.6, 256 bits)", chosen, host::rasteriserThreads::Chosen},
        {"", "llvmpipe (LLVM 15.0.6, 256 bits)", chosen, host::rasteriserThreads::Chosen},
        {"6", "llvmpipe (LLVM 15.0.6, 256 bits)", "6", 6},
        {std::nullopt, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", std::nullopt, -1},
        {"6", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", "6", -1},
    };
    for (const auto& [player, renderer, after, inForce] : cases) {
        player ? setenv("LP_NUM_THREADS", player->c_str(), true) : unsetenv("LP_NUM_THREADS");
        host::rasteriserThreads::choose();
        host::rasteriserThreads::keepFor(renderer);
        EXPECT_EQ(setting(), after) << renderer << ", set to " << player.value_or("nothing");
        EXPECT_EQ(host::rasteriserThreads::inForce(), inForce) << renderer;
    }
    unsetenv("LP_NUM_THREADS");
}
