// The cost of the rules with no view attached.
//
// - One update over the last stretch of a busy stage. It should stay under half a microsecond, and be
//   the same however long the stage is: the last lines compare a stage 100 times as long.
// - What those updates allocate. One that streams nothing should allocate nothing.
// - A whole run of each stage as its recording plays it, per tick.
// - A kill by a wall, which writes three diagnostics. While they are off, it should format none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Log.h"
#include "Tools/Fixtures/StageBuilder.h"
#include "Tools/Replay/StageFile.h"
#include "Tools/Replay/StageReplay.h"

namespace {

// Every allocation of the program, counted by the replacements of operator new below.
std::size_t allocations = 0;

}  // namespace

// The compiler cannot see that these two pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using Manager = engine::Ref<DataManager>;

constexpr int StreamingPeriod = 5;
constexpr char UpdateName[] = "updateAtEndOfBusyStage";
constexpr int ShortStage = 9'000;
constexpr int LongStage = 100 * ShortStage;

void updateAtEndOfBusyStage(benchmark::State& state) {
    constexpr int Updates = 1600;     // 3,200 units
    constexpr float Distance = 4600;  // from the end, so the streaming window stays full
    const auto length = static_cast<float>(state.range(0));

    const Manager start =
        Manager::adopt(DataManager::createWithStage(StageBuilder::busyStage(length), _GameMode::ModeNormal));
    start->initObjects();
    while (start->getIsTouchEnabled() && start->getScrolled() < length - Distance)
        start->update(Replay::StepTime);

    // Only every fifth update streams, and the stage has no switcher ahead to stream on the others.
    std::size_t quietAllocations = 0, streamingAllocations = 0;
    std::int64_t quietUpdates = 0, streamingUpdates = 0;
    Manager run;
    while (state.KeepRunningBatch(Updates)) {
        state.PauseTiming();
        run = Manager::adopt(start->clone());
        state.ResumeTiming();
        for (int i = 0; i < Updates; ++i) {
            const bool streams = (run->getUpdateCount() + 1) % StreamingPeriod == 0;
            const std::size_t before = allocations;
            run->update(Replay::StepTime);
            (streams ? streamingAllocations : quietAllocations) += allocations - before;
            ++(streams ? streamingUpdates : quietUpdates);
        }
    }
    if (!run->getIsTouchEnabled() || run->getIsInMovie())
        state.SkipWithError("the hero has left ordinary play");

    state.counters["allocs/quiet update"] = static_cast<double>(quietAllocations) / quietUpdates;
    state.counters["allocs/streaming update"] = static_cast<double>(streamingAllocations) / streamingUpdates;
}

void playRecording(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const std::string root = QUILLMOOR_ROOT;
    const auto stage = readStageFile(engine::format("%s/Resources/data/STAGE_%d.txt", root.c_str(), number));
    const auto touches =
        readTouches(engine::format("%s/Assets/Courses/stage-%02d.touches", root.c_str(), number));
    if (!stage || !touches) return state.SkipWithError("the stage or its recording is missing");

    std::int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StageReplay replay(*stage);
        state.ResumeTiming();
        replay.play(*touches);
        if (!replay.hasWon()) return state.SkipWithError("the recording does not win");
        ticks += replay.nextTick();
    }
    state.counters["time/tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void killByWall(benchmark::State& state) {
    const bool isVerbose = state.range(0) != 0;
    PlayerData previous;
    PlayerLogic::initPlayer(previous);
    PlayerLogic::setPlayerWalk(previous);
    PlayerData moved = previous;
    PlayerLogic::updatePlayerWithoutCollision(moved, Replay::StepTime, 1);
    GroundData wall{{moved.positionX + 1, StageMetrics::FloorY}, {100, 200}};

    std::int64_t lines = 0;
    const engine::Log::Sink screen = engine::Log::redirect([&](const engine::Log::Line&) { ++lines; });
    engine::Log::setVerbose(isVerbose);
    std::size_t testAllocations = 0;
    bool isKilled = true;
    for (auto _ : state) {
        PlayerData hero = moved;
        engine::Point damage;
        const std::size_t before = allocations;
        isKilled = CollisionLogic::checkPlayerCollision(wall, hero, previous, damage) && isKilled;
        testAllocations += allocations - before;
        benchmark::DoNotOptimize(damage);
    }
    engine::Log::setVerbose(false);
    engine::Log::redirect(screen);
    if (!isKilled) state.SkipWithError("the wall let the hero through");

    const auto tests = static_cast<double>(state.iterations());
    state.counters["lines/test"] = static_cast<double>(lines) / tests;
    state.counters["allocs/test"] = static_cast<double>(testAllocations) / tests;
}

// Keeps the cheapest CPU time of each update benchmark (of its repetitions, or their median when only
// that is shown), for the comparison at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !isMedian) || run.error_occurred) continue;
            if (run.run_name.function_name != UpdateName) continue;
            const double time = run.GetAdjustedCPUTime();
            auto [entry, isNew] = fastest.try_emplace(run.run_name.args, time);
            if (!isNew) entry->second = std::min(entry->second, time);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const {
        const auto shortRun = fastest.find(engine::format("length:%d", ShortStage));
        const auto longRun = fastest.find(engine::format("length:%d", LongStage));
        if (shortRun == fastest.end() || longRun == fastest.end()) return;
        std::printf("an update at the end of a stage 100 times as long costs %.3f times as much\n",
                    longRun->second / shortRun->second);
    }

private:
    std::map<std::string, double> fastest;
};

}  // namespace

// A shared machine slows a run now and then, by half or more: of five, the cheapest is the cost.
BENCHMARK(updateAtEndOfBusyStage)->ArgName("length")->Arg(ShortStage)->Arg(LongStage)->Repetitions(5);
BENCHMARK(playRecording)->ArgName("stage")->DenseRange(1, 12);
BENCHMARK(killByWall)->ArgName("diagnostics")->Arg(0)->Arg(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
