/*
 * Drives the engine's shared main loop by hand. The constructor fixes the frame interval, the
 * scale, the window and the writable folder; a test then alternates touches, which go straight
 * into the loop, with steps, which move time on. Waiting and showing a scene are built on the same
 * step. Pictures need a graphics context, made at first need and kept for the process. The
 * destructor shuts the loop down before it clears the audio hook, which points into this object.
 */
#include "Tests/Support/EngineTest.h"

#include <SDL.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Renderer.h"

using namespace engine;

namespace {

constexpr float WindowHeight = 320;

void sendTouch(TouchPhase phase, Point point, int finger) {
    const Touch touch{finger, point};
    mainLoop().touch(phase, {&touch, 1});
}

Image drawn(const DrawList& list) {
    const Size frame = mainLoop().view()->frameSize;
    return mainLoop().renderer().drawToImage(list, int(frame.width), int(frame.height));
}

bool makeOffscreenContext() {
    if (SDL_VideoInit("offscreen") != 0) return false;
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("tests", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

}  // namespace

EngineTest::EngineTest() {
    mainLoop().setFrameInterval(StepSeconds);
    mainLoop().setContentScale(PixelsPerUnit);
    setWindowWidth(568);
    Files::setWritableFolder(writableFolder.path);
    audio().onPlay = [this](const std::string& name) { sounds.push_back(name); };
}

EngineTest::~EngineTest() {
    mainLoop().shutDown();
    audio().closeDevice();
    audio().onPlay = nullptr;
}

void EngineTest::setWindowWidth(float width) {
    // The view is given in pixels: 568 units wide makes it 1136 x 640.
    mainLoop().setView({"tests", {width * PixelsPerUnit, WindowHeight * PixelsPerUnit}});
    mainLoop().setDesignHeight(WindowHeight);
}

void EngineTest::show(Scene* scene) {
    mainLoop().showScene(scene);
    step();
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) mainLoop().step();
}

// Rounds to the nearest step, so that a quotient just under 45 still gives 45 steps for half a
// second.
void EngineTest::runFor(float seconds) { step(static_cast<int>(std::lround(seconds / StepSeconds))); }

bool EngineTest::runUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first step, so one that already holds takes no time. A
    // limit of 0 tests once and gives false without a step.
    for (int steps = 0; !condition(); ++steps) {
        if (steps * StepSeconds >= mostSeconds) return false;
        step();
    }
    return true;
}

void EngineTest::press(Point point, int finger) { sendTouch(TouchPhase::Began, point, finger); }

void EngineTest::dragTo(Point point, int finger) { sendTouch(TouchPhase::Moved, point, finger); }

void EngineTest::release(Point point, int finger) { sendTouch(TouchPhase::Ended, point, finger); }

void EngineTest::cancel(Point point, int finger) { sendTouch(TouchPhase::Cancelled, point, finger); }

void EngineTest::tap(Point point) {
    press(point);
    release(point);
}

void EngineTest::tap(const Node* node) {
    // A failed ASSERT leaves just this function: the test goes on without the tap.
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tap(node->toWindow()(node->size().centre()));
}

void EngineTest::swipe(Point from, Point to) {
    press(from);
    dragTo(to);
    release(to);
}

void EngineTest::needGraphics() {
    // The result is kept, so after a failed attempt later calls throw again without another try.
    static const bool hasContext = makeOffscreenContext();
    if (!hasContext) throw std::runtime_error(std::string("no offscreen graphics: ") + SDL_GetError());
}

Image EngineTest::picture() {
    needGraphics();
    DrawList list;
    mainLoop().render(list);
    return drawn(list);
}

Image EngineTest::pictureBetweenSteps(float blend) {
    needGraphics();
    DrawList list;
    // This goes to the scene directly instead of through the main loop's render, so it begins the
    // list itself.
    list.begin(windowSize());
    mainLoop().runningScene()->render(list, {}, blend);
    return drawn(list);
}

Color EngineTest::colorAt(Point point) { return colorAt(picture(), point); }

Color EngineTest::colorAt(const Image& image, Point point) {
    // Points count y from the other end than image rows do. In a picture 640 pixels high, y = 10
    // reads row 640 - 1 - 20 = 619.
    return image.colorAt(int(point.x * PixelsPerUnit), image.height - 1 - int(point.y * PixelsPerUnit));
}

void EngineTest::keepPicture(const std::string& name) {
    if (const char* folder = std::getenv("QUILLMOOR_PICTURES"))
        picture().saveAsPng(Files::Path(folder) / (name + ".png"));
}

// GoogleTest finds PrintTo through the namespace of its argument, so these must stay in engine.
void engine::PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void engine::PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void engine::PrintTo(Color color, std::ostream* out) {
    *out << "rgb " << +color.r << ' ' << +color.g << ' ' << +color.b;
}
