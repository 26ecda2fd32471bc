/*
 * Hands made-up SDL events to `host::Fingers` and compares the touches that a layer in a running
 * scene hears of. An event passes through `handle`, which turns window pixels into points of the
 * picture, and reaches the diary through the engine. The window is taller than the picture, so
 * that the tests also cover the bars and the shift that they cause.
 */
#include "Host/Fingers.h"

#include <gmock/gmock.h>

#include "Engine/Core/Format.h"
#include "Tests/Support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Writes one line for each call, with the first touch of the batch; each event of these tests
// concerns one finger.
class TouchDiary : public Layer {
public:
    TouchDiary() { setTouchMode(TouchMode::AllAtOnce); }

    void onTouchesBegan(std::span<const Touch> touches) override { note("down", touches.front()); }
    void onTouchesMoved(std::span<const Touch> touches) override { note("move", touches.front()); }
    void onTouchesEnded(std::span<const Touch> touches) override { note("up", touches.front()); }
    void onTouchesCancelled(std::span<const Touch> touches) override { note("cancel", touches.front()); }

    std::vector<std::string> entries;

private:
    void note(const char* what, Touch touch) {
        // Rounded to whole points, which keeps the expected lines free of float noise.
        entries.push_back(format("%s %d at %.0f %.0f", what, touch.id, touch.location.x, touch.location.y));
    }
};

class HostFingers : public EngineTest {
protected:
    // The picture is 1136 by 640, with a bar of 80 above and below it.
    static constexpr Size Window{1136, 800};

    HostFingers() {
        needGraphics();  // SDL is asked what kind of device a finger is on
        Scene* scene = Scene::create();
        scene->addChild(diary);
        show(scene);
    }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        // The braces fill SDL's fields by position: `mouse` goes into its `which`, the device, and
        // `which` into its `button`.
        fingers.handle({.button = {type, 0, 0, mouse, which, 0, 0, 0, x, y}}, Window);
    }
    void moveMouse(int x, int y) {
        fingers.handle({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}, Window);
    }
    // `x` and `y` are fractions of the window from 0 to 1, unlike the pixels of the mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        fingers.handle({.tfinger = {type, 0, 7, id, x, y, 0, 0, 1, 0}}, Window);
    }

    host::Fingers fingers;
    TouchDiary* diary = make<TouchDiary>();
};

}  // namespace

TEST_F(HostFingers, LeftButtonIsAFingerOnThePictureButNotOnItsBars) {
    // None of these four leaves an entry: a move without a button, the right button, a press at 40
    // on the upper bar, which is 80 high, and a release with no press before it.
    moveMouse(100, 100);
    button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 40);
    button(SDL_MOUSEBUTTONUP, 100, 100);

    // Two pixels make a point, and y counts upwards from the picture's lower edge at 720: (100,
    // 100) becomes (50, (720 - 100) / 2 = 310). The release at 760 lies on the lower bar and still
    // counts, at -20.
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    moveMouse(200, 700);
    button(SDL_MOUSEBUTTONUP, 200, 760);
    EXPECT_THAT(diary->entries, ElementsAre("down 0 at 50 310", "move 0 at 100 10", "up 0 at 100 -20"));
}

TEST_F(HostFingers, EachFingerOnAScreenIsOneTouchDespiteItsEchoAsAMouse) {
    finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f);
    // The middle of the window, where finger 41 is, reported once more as a mouse; its device id
    // tells it apart.
    button(SDL_MOUSEBUTTONDOWN, 568, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    // 0.25 of 1136 is 284 and 0.2 of 800 is 160, which gives (142, 280). The touch ids count from
    // 0, whatever SDL calls the fingers.
    finger(SDL_FINGERDOWN, 42, 0.25f, 0.2f);
    finger(SDL_FINGERUP, 41, 0.5f, 0.5f);
    EXPECT_THAT(diary->entries, ElementsAre("down 0 at 284 160", "down 1 at 142 280", "up 0 at 284 160"));
}

TEST_F(HostFingers, AFingerThatLandsAgainWithoutALiftEndsItsOldTouchFirst) {
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // The old touch is cancelled at the new place, and its id 0 is then free for the new one.
    finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 5, 0.25f, 0.5f);
    EXPECT_THAT(diary->entries, ElementsAre("down 0 at 284 160", "cancel 0 at 142 160", "down 0 at 142 160",
                                            "up 0 at 142 160"));
}

TEST_F(HostFingers, InTheBackgroundAFingerCanLiftButNotLand) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    fingers.setInBackground(true);
    // Dropped, so the release after the return has no touch to end.
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    fingers.setInBackground(false);
    button(SDL_MOUSEBUTTONUP, 100, 100);
    EXPECT_THAT(diary->entries, ElementsAre("down 0 at 284 160", "up 0 at 284 160"));
}

TEST_F(HostFingers, ButtonLetGoElsewhereInTheBackgroundIsReleasedOnReturn) {
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    fingers.setInBackground(true);
    // No release event comes here: the return itself ends the touch, at a point off the picture.
    fingers.setInBackground(false);
    EXPECT_THAT(diary->entries, ElementsAre("down 0 at 50 310", "up 0 at -1 -1"));
}
