// The cost of one update with no view attached, over the last stretch of a busy stage. It should stay
// under half a microsecond, and be the same however long the stage is.

#include <benchmark/benchmark.h>

#include "Classes/Game/Manager/DataManager.h"
#include "Tools/Fixtures/StageBuilder.h"
#include "Tools/Replay/Replay.h"

namespace {

using Run = engine::Ref<DataManager>;

void updateAtEndOfBusyStage(benchmark::State& state) {
    constexpr int Updates = 1600;     // 3,200 units
    constexpr float Distance = 4600;  // from the end, so the streaming window stays full
    const float length = state.range(0);

    const Run start =
        Run::adopt(DataManager::createWithStage(StageBuilder::busyStage(length), _GameMode::ModeNormal));
    start->initObjects();
    while (start->getIsTouchEnabled() && start->getScrolled() < length - Distance)
        start->update(Replay::StepTime);

    Run run;
    while (state.KeepRunningBatch(Updates)) {
        state.PauseTiming();
        run = Run::adopt(start->clone());
        state.ResumeTiming();
        for (int i = 0; i < Updates; ++i) run->update(Replay::StepTime);
    }
    if (!run->getIsTouchEnabled() || run->getIsInMovie())
        state.SkipWithError("the hero has left ordinary play");
}

}  // namespace

BENCHMARK(updateAtEndOfBusyStage)->ArgName("length")->Arg(9'000)->Arg(900'000);
BENCHMARK_MAIN();
