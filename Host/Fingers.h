#pragma once

#include <SDL_events.h>

#include <map>

#include "Engine/Loop/MainLoop.h"

namespace host {

// Turns the left mouse button and the fingers on a touch screen into the main loop's touches.
class Fingers {
public:
    // Ignores events of other kinds. `window` is the window's size in the units of mouse events.
    void handle(const SDL_Event& event, engine::Size window);
    // In the background no touch begins or moves, but one that is down still ends.
    void setInBackground(bool isIn);

private:
    using Key = std::pair<SDL_TouchID, SDL_FingerID>;

    void handleMouse(engine::TouchPhase phase, Uint32 mouse, int x, int y, engine::Size window);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger, engine::Size window);
    void send(engine::TouchPhase phase, Key key, engine::Point location);

    std::map<Key, int> touchIds;  // of the fingers that are down
    int nextTouchId = 0;
    bool isInBackground = false;
};

}  // namespace host
