// Whether the ground scrolls evenly, whatever the pace of the frames. The main loop is given the frame times
// of displays of several rates, and of a renderer whose frames take 8 to 16 ms at random and that the frame
// pacer keeps to the steps. Each frame the ground should be drawn speed × frame time further on; the table
// gives how far it strays from that, in units. Interpolation between the last two steps keeps it to a
// small fraction of a unit, where showing the last step alone would stray by up to a whole one (2 units).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

#include "Classes/App/GameApp.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteSheet.h"
#include "Host/FramePacer.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"

using namespace engine;

namespace {

constexpr float StepSeconds = 1.f / 90;
constexpr float HeroSpeed = 2 / StepSeconds;  // units a second
constexpr double SecondsMeasured = 20;
constexpr float StageLength = 20'000;
constexpr float WalkInSeconds = 3;

struct Case {
    const char* name;
    // Given the time at which a frame starts, tells when the next one does.
    std::function<double(double start)> nextFrame;
};

std::vector<Case> cases() {
    const auto display = [](int rate) { return [rate](double start) { return start + 1.0 / rate; }; };
    // Without vsync the pacer sleeps after each frame, as the host's event loop does.
    auto randomRenderer = [random = std::mt19937(1),
                           pacer = host::FramePacer(StepSeconds, 0, 0)](double start) mutable {
        const double drawn = start + std::uniform_real_distribution(0.008, 0.016)(random);
        return drawn + pacer.sleepAfterFrame(drawn);
    };
    return {{"60 Hz display", display(60)},
            {"90 Hz display", display(90)},
            {"120 Hz display", display(120)},
            {"144 Hz display", display(144)},
            {"8-16 ms renderer, no vsync", randomRenderer}};
}

void startLevelStage() {
    const Files::Path folder =
        std::filesystem::temp_directory_path() / format("quillmoor-scroll-%d", getpid());
    StageBuilder course;
    course.ground(0, StageLength).goal(StageLength - 1000);
    installStage(course, 1, folder);
    mainLoop().showScene(GameScene::createScene(_GameMode::ModeNormal, 1));
    std::filesystem::remove_all(folder);
    mainLoop().step();
    const Touch dismissHelp[1];
    mainLoop().touch(TouchPhase::Began, dismissHelp);
    mainLoop().touch(TouchPhase::Ended, dismissHelp);
    for (int steps = 0; steps < WalkInSeconds / StepSeconds; ++steps) mainLoop().step();
}

// The left edges of the pieces of ground, in window units.
std::vector<float> groundDrawnAt(const DrawList& list, const Texture* ground) {
    constexpr float PieceHeight = 70;  // and more: tells a piece from its highlights and shadows
    std::vector<float> edges;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture != ground) continue;
        for (std::size_t i = 0; i < batch.quadCount(); ++i) {
            const DrawList::Quad quad = batch.quad(i);
            const Point topLeft = quad[DrawList::Quad::TopLeft].position;
            if (topLeft.y - quad[DrawList::Quad::BottomLeft].position.y >= PieceHeight)
                edges.push_back(topLeft.x);
        }
    }
    return edges;
}

// The step between two frames of the piece that moved by about the expected distance.
float drawnStep(const std::vector<float>& before, const std::vector<float>& after, float expected) {
    float best = 0;
    for (float was : before) {
        for (float is : after) {
            if (std::abs(was - is - expected) < std::abs(best - expected)) best = was - is;
        }
    }
    return best;
}

struct Strays {
    float largest;
    float percentile99;
};

Strays measure(const Case& each, const Texture* ground) {
    DrawList list;
    std::vector<float> strays;
    std::vector<float> lastEdges;
    double start = 0;
    while (start < SecondsMeasured) {
        const double next = each.nextFrame(start);
        mainLoop().advance(next - start);
        mainLoop().render(list);
        std::vector<float> edges = groundDrawnAt(list, ground);
        const float expected = HeroSpeed * float(next - start);
        if (!lastEdges.empty()) strays.push_back(std::abs(drawnStep(lastEdges, edges, expected) - expected));
        lastEdges = std::move(edges);
        start = next;
    }
    std::ranges::sort(strays);
    return {strays.back(), strays[strays.size() * 99 / 100]};
}

}  // namespace

int main() {
    Files::setResourceRoot(QUILLMOOR_ROOT "/Resources");
    std::printf("%-28s %18s %18s\n", "frames", "largest stray", "99th percentile");
    for (const Case& each : cases()) {
        mainLoop().setView({"benchmark", DefaultFrameSize});
        GameApp app;
        app.onLaunched();
        startLevelStage();
        const SpriteFrame ground = SpriteSheet::frame("main_ground.png");
        const Strays strays = measure(each, ground.texture.get());
        std::printf("%-28s %12.4f units %12.4f units\n", each.name, strays.largest, strays.percentile99);
        mainLoop().shutDown();
    }
}
