// A libFuzzer target: reads a stage file, and plays it if it is accepted. Run it from the repository's root:
// clang-format off
// mkdir -p build/corpus && clang++ -std=c++20 -O1 -g -I. -ffp-contract=off -fsanitize=fuzzer,address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=all Tools/Fuzz/StageFuzzer.cpp Tools/Replay/{,Stage}Replay.cpp $(find Engine/Core Classes/App/Services Classes/Game/{Model,Logic,Manager} -name '*.cpp') -o build/fuzz && build/fuzz -max_total_time=600 -artifact_prefix=build/ build/corpus Resources/data
// clang-format on
// The pointer-overflow check is off because RapidJSON grows its stack by adding to a null pointer.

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
