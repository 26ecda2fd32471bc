// A libFuzzer target: reads a stage file, and plays it if it is accepted.
// Tools/fuzz-stages.sh builds and runs it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Core/Log.h"
#include "Tools/Replay/StageReplay.h"

namespace {

// Each byte is the number of ticks until the button is next pressed or released.
Touches touchesFrom(std::string_view waits) {
    Touches touches;
    int tick = 0;
    for (const std::uint8_t wait : waits) touches.push_back({tick += wait, touches.size() % 2 == 0});
    return touches;
}

}  // namespace

// The stage file ends at the first NUL byte, and what follows gives the touches.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::Log::redirect([](const engine::Log::Line&) {});
    const std::string input(data, size);
    const std::string text = input.c_str();
    if (auto stage = DataManager::parseStage(text, "input"))
        StageReplay(std::move(*stage)).play(touchesFrom(input.substr(std::min(text.size() + 1, size))));
    return 0;
}
