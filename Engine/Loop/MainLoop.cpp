/*
 * Turns real time into fixed steps, and hands touches and drawing on to the touch dispatcher and
 * the scene switcher. A step first moves a scene change along, then runs the deferred tasks, then
 * the actions and tickers of the busy nodes. The time left over after the last step becomes the
 * blend that the next picture is drawn with.
 */
#include "Engine/Loop/MainLoop.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Loop/StepClock.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

// Enough for full speed down to 15 frames a second, too few for much to happen between two frames unseen.
constexpr int MostStepsToCatchUp = 6;

}  // namespace

MainLoop& mainLoop() {
    static MainLoop loop;
    return loop;
}

MainLoop::MainLoop() = default;
MainLoop::~MainLoop() = default;
MainLoop& MainLoop::operator=(MainLoop&&) = default;

void MainLoop::setDesignHeight(float height) {
    if (!surface) return ENGINE_FAIL("the design height needs a view");
    device.windowSize = {surface->frameSize.width * height / surface->frameSize.height, height};
}

void MainLoop::advance(double seconds) {
    if (!animating) return;
    // With an interval of 1/60, a stall of 2 seconds counts as 0.1, so about six steps run. A
    // plain 0.04 seconds gives two steps and leaves about 0.0067, a blend of 0.4.
    unspentSeconds += std::min(seconds, double(interval) * MostStepsToCatchUp);
    for (; unspentSeconds >= interval; unspentSeconds -= interval) step();
    blend = static_cast<float>(unspentSeconds / interval);
}

void MainLoop::step() {
    if (beforeEachStep) beforeEachStep();
    // Before the switcher moves on, as the scene that listens has not left yet; `touch` then lets
    // no new ones in until the switch is over.
    if (scenes.isSwitching()) dispatcher.cancelAll();
    scenes.advance(interval);

    ++stepClock.number;
    stepClock.isStepping = true;
    runDeferred();
    if (!paused) advanceNodes();
    stepClock.isStepping = false;

    Counted::drainPool();
    blend = 1;
}

void MainLoop::runDeferred() {
    // The list is emptied before the first task runs, so a task may itself call `defer`: what it
    // adds waits for the next step.
    for (const auto& task : std::exchange(deferred, {})) task();
}

void MainLoop::advanceNodes() {
    // The list holds its nodes, so a callback may remove any of them from the scene.
    scenes.collectBusy(busyNodes);
    for (Node* node : busyNodes) node->advanceActions(interval);
    for (Node* node : busyNodes) node->advanceTicker(interval);
    busyNodes.clear();
}

void MainLoop::touch(TouchPhase phase, std::span<const Touch> touches) {
    if (scenes.isSwitching() || !runningScene()) return;
    switch (phase) {
        case TouchPhase::Began: return dispatcher.begin(*runningScene(), touches);
        case TouchPhase::Moved: return dispatcher.move(touches);
        case TouchPhase::Ended: return dispatcher.end(touches);
        case TouchPhase::Cancelled: return dispatcher.cancel(touches);
    }
}

void MainLoop::render(DrawList& list) const {
    list.begin(windowSize());
    scenes.render(list, blend);
}

bool MainLoop::renderIncoming(DrawList& list) const {
    list.begin(windowSize());
    return scenes.renderIncoming(list);
}

Renderer& MainLoop::renderer() {
    if (!glRenderer) glRenderer = std::make_unique<Renderer>();
    return *glRenderer;
}

// Touches are cancelled first, while their scenes are still there to hear of it.
void MainLoop::shutDown() {
    dispatcher.cancelAll();
    scenes.clear();
    *this = MainLoop();
    Counted::drainPool();
}

}  // namespace engine
