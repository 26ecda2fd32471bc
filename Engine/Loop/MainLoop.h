#pragma once

#include <string>

#include "Engine/Loop/SceneSwitcher.h"
#include "Engine/Loop/TouchDispatcher.h"

namespace engine {

class Renderer;

// The phone's screen that the game is shown on unless the host is told of another, in pixels: the same as the
// host's Java class starts with, and a test holds the two together.
inline constexpr Size DefaultFrameSize{1136, 640};

// The surface that the game is shown on.
struct View {
    std::string name;
    Size frameSize = DefaultFrameSize;  // in pixels
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Moves the world on in fixed steps and draws it. The game sets it up and gives it scenes; the host
// (or a test) gives it time and touches.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();

    const std::optional<View>& view() const { return surface; }
    void setView(View view) { surface = std::move(view); }
    // The window gets that height in units, and the width that the view's shape gives.
    void setDesignHeight(float height);
    void setContentScale(float pixelsPerUnit) { device.contentScale = pixelsPerUnit; }
    float frameInterval() const { return interval; }
    void setFrameInterval(float seconds) { interval = seconds; }

    // Between steps the scene replaces the running one, through black if the fade has any length.
    void showScene(Scene* scene, float fadeSeconds = 0) { scenes.request(scene, fadeSeconds); }
    // Null during a fade.
    Scene* runningScene() const { return scenes.running(); }
    // Calls the task at the start of the next step.
    void defer(std::function<void()> task) { deferred.push_back(std::move(task)); }

    // While it is stopped, time does not count and the host draws no frames.
    bool isAnimating() const { return animating; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    // While it is paused, frames are drawn and scenes replaced, but no action or tick runs.
    bool isPaused() const { return paused; }
    void setPaused(bool isPaused) { paused = isPaused; }

    // Runs the steps that have fallen due in that much real time; after a stall, only a few.
    void advance(double seconds);
    void step();
    // Called as each step begins, before anything moves: where a test or a benchmark plays its touches.
    void setBeforeEachStep(std::function<void()> hook) { beforeEachStep = std::move(hook); }
    // Dropped while one scene replaces another.
    void touch(TouchPhase phase, std::span<const Touch> touches);
    // Fills the list with the frame for this moment.
    void render(DrawList& list) const;
    // Fills the list with the scene that the curtain still hides, to be made ready before it shows; false
    // when no scene is coming in.
    bool renderIncoming(DrawList& list) const;
    // Made on first use, which needs a current GL context.
    Renderer& renderer();

    // Lets go of every scene and of the GL context, and forgets all settings.
    void shutDown();

private:
    void runDeferred();
    void advanceNodes();

    std::optional<View> surface;
    float interval = 1.f / 60;
    bool animating = true;
    bool paused = false;
    double unspentSeconds = 0;
    float blend = 1;

    SceneSwitcher scenes;
    TouchDispatcher dispatcher;
    std::vector<std::function<void()>> deferred;
    std::function<void()> beforeEachStep;
    std::vector<Ref<Node>> busyNodes;
    std::unique_ptr<Renderer> glRenderer;

    MainLoop& operator=(MainLoop&&);
};

MainLoop& mainLoop();

}  // namespace engine
