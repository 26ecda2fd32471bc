// The processor's share of one frame of a busy stage: a step of the whole screen, and the filling of its draw
// list. It should stay under 0.1 ms and 10 draw calls, and neither nodes nor memory should grow with
// distance.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "Classes/App/GameApp.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Engine/Render/DrawList.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"

using namespace engine;

namespace {

constexpr int Frames = 4'000;  // 8,000 units
constexpr float StageLength = 120'000;
// The window is as tall as the default one, and as many units wide as the benchmark's width, two pixels each.
constexpr float PixelsPerUnit = 2;
constexpr int DefaultWidth = int(DefaultFrameSize.width / PixelsPerUnit);

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* each : node.children()) count += countNodes(*each);
    return count;
}

GameScene* startBusyStage() {
    const Files::Path folder =
        std::filesystem::temp_directory_path() / format("quillmoor-frame-%d", getpid());
    installStage(StageBuilder::busyStage(StageLength), 1, folder);
    mainLoop().showScene(GameScene::createScene(_GameMode::ModeNormal, 1));
    std::filesystem::remove_all(folder);
    mainLoop().step();

    const Touch dismissHelp[1];
    mainLoop().touch(TouchPhase::Began, dismissHelp);
    return runningScreen<GameScene>(SceneTags::GameTag);
}

void frameOfBusyStage(benchmark::State& state) {
    Files::setResourceRoot(QUILLMOOR_ROOT "/Resources");
    mainLoop().setView({"benchmark", {PixelsPerUnit * float(state.range(0)), DefaultFrameSize.height}});
    GameApp app;
    app.onLaunched();
    const GameScene* scene = startBusyStage();
    for (int distance = 0; distance < state.range(1); distance += 2) mainLoop().step();

    DrawList list;
    std::size_t mostDrawCalls = 0;
    for (auto _ : state) {
        mainLoop().step();
        mainLoop().render(list);
        mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
    }

    if (!scene->getIsGameStart() || scene->getIsGameOver())
        state.SkipWithError("the stage is not being played");
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["nodes"] = countNodes(*scene);
    state.counters["heapBytes"] = mallinfo2().uordblks + mallinfo2().hblkhd;
    mainLoop().shutDown();
}

}  // namespace

BENCHMARK(frameOfBusyStage)
    ->ArgNames({"width", "distance"})
    ->ArgsProduct({{DefaultWidth, 747}, {2'000, 102'000}})
    ->Iterations(Frames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
