#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Image.h"
#include "Tests/Support/TempFolder.h"

// Runs the real main loop and renderer off the screen, with a clock that the test steps by hand.
class EngineTest : public testing::Test {
public:
    static constexpr int PixelsPerUnit = 2;  // in the pictures of the window

protected:
    static constexpr float StepSeconds = 1.f / 90;

    EngineTest();
    ~EngineTest() override;

    // Makes the window that many units wide, for whatever is built afterwards. It starts at 568.
    static void setWindowWidth(float width);
    // Makes it the running scene, in one step.
    static void show(engine::Scene* scene);

    static void step(int count = 1);
    static void runFor(float seconds);
    // Steps until the condition holds. False when that has not happened in the given time.
    static bool runUntil(const std::function<bool()>& condition, float mostSeconds);

    // Touches, in window units. None of them lets time pass.
    static void press(engine::Point point, int finger = 0);
    static void dragTo(engine::Point point, int finger = 0);
    static void release(engine::Point point, int finger = 0);
    // The system takes the touch away, as an incoming call does.
    static void cancel(engine::Point point, int finger = 0);
    static void tap(engine::Point point);
    static void tap(const engine::Node* node);
    static void swipe(engine::Point from, engine::Point to);

    // Whatever draws, a render texture too, needs this first. It takes a moment, so it is not the default.
    static void needGraphics();
    // The frame as it would be on the screen now.
    static engine::Image picture();
    // The frame as it is drawn that far, 0 to 1, from the last step to the next.
    static engine::Image pictureBetweenSteps(float blend);
    static engine::Color colorAt(engine::Point point);
    // The colour of a picture of the window, such as the frame drawn elsewhere, at a point in units.
    static engine::Color colorAt(const engine::Image& image, engine::Point point);
    // Writes the frame to $QUILLMOOR_PICTURES/<name>.png for a person to look at, if that variable is set.
    static void keepPicture(const std::string& name);

    TempFolder writableFolder;
    std::vector<std::string> sounds;  // every tune and effect that was asked for, in order
};

namespace engine {
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
}  // namespace engine

MATCHER_P(IsNear, point, "") { return arg.distanceTo(point) < 0.01f; }
