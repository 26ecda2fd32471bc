/*
 * Turns SDL's mouse and finger events into the game's touches. Each event gets a key of device and
 * finger, with the left mouse button as one more finger, and a place in game units. The map of
 * touch ids then decides what goes on: a key enters it when a touch begins on the picture and
 * leaves it when the touch ends, and events of other keys are dropped.
 */
#include "Host/Fingers.h"

#include "Host/Letterbox.h"

using namespace engine;

namespace host {
namespace {

constexpr std::pair<SDL_TouchID, SDL_FingerID> MouseKey{SDL_MOUSE_TOUCHID, 0};
constexpr Point OffThePicture{-1, -1};

// From the window's top left corner to the game's units.
Point toGame(Point place, Size window) {
    const Rect picture = letterbox(windowSize(), window);
    const Point fromBottomLeft{place.x - picture.minX(), picture.maxY() - place.y};
    // One scale serves both directions. If the picture is 1280 high for a game of 640, a point 280
    // above its lower edge is at 140.
    return fromBottomLeft * (windowSize().height / picture.size.height);
}

bool isTouchPad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void Fingers::handle(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.which, event.button.x, event.button.y, window);
        case SDL_MOUSEMOTION:
            // Motion with no button held has no touch id, so send drops it.
            return handleMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y, window);
        case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger, window);
        case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger, window);
        case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger, window);
    }
}

void Fingers::setInBackground(bool isIn) {
    isInBackground = isIn;
    // On the way back, only a mouse touch still under way needs checking.
    if (isIn || !touchIds.contains(MouseKey)) return;
    // A window without the focus is not told of a button that is let go outside it.
    const bool isStillHeld = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    if (!isStillHeld) send(TouchPhase::Ended, MouseKey, OffThePicture);
}

void Fingers::handleMouse(TouchPhase phase, Uint32 mouse, int x, int y, Size window) {
    if (mouse == SDL_TOUCH_MOUSEID) return;  // the echo of a finger
    send(phase, MouseKey, toGame({float(x), float(y)}, window));
}

void Fingers::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, Size window) {
    if (finger.touchId == SDL_MOUSE_TOUCHID || isTouchPad(finger.touchId)) return;  // the mouse reports these
    // SDL gives a finger's place as a share of the window, from 0 to 1.
    send(phase, {finger.touchId, finger.fingerId},
         toGame({finger.x * window.width, finger.y * window.height}, window));
}

void Fingers::send(TouchPhase phase, Key key, Point location) {
    // Endings still pass in the background, so that a touch begun earlier can finish.
    if (isInBackground && phase != TouchPhase::Ended) return;
    const bool isOnPicture = Rect{{}, windowSize()}.contains(location);
    // A touch that begins beside the picture gets no id, so its moves and its end are dropped too.
    // One begun on the picture is followed even outside it.
    if (phase == TouchPhase::Began && isOnPicture) touchIds.emplace(key, nextTouchId++);

    const auto found = touchIds.find(key);
    if (found == touchIds.end()) return;
    const Touch touch{found->second, location};
    // Erased before the game hears of it, but after the touch is built, as erasing invalidates
    // `found`.
    if (phase == TouchPhase::Ended) touchIds.erase(found);
    mainLoop().touch(phase, {&touch, 1});
}

}  // namespace host
