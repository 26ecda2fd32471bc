#pragma once

#include <span>

#include "Engine/Scene/Node.h"

namespace engine {

struct Touch {
    int id = 0;
    Point location;  // in the window, in design units
};

// A node of the window's size that can listen to touches for as long as it is in the scene.
class Layer : public Node {
public:
    enum class TouchMode {
        Deaf,
        // Asked for one touch at a time, from front to back. A touch that it claims goes no further.
        Swallow,
        // Asked like that, but ahead of its own children, and they still get what it claims.
        Watch,
        // Gets the touches that nobody swallowed, all of one event together.
        AllAtOnce,
    };

    static Layer* create() { return make<Layer>(); }
    Layer() { setSize(windowSize()); }

    TouchMode touchMode() const { return mode; }
    void setTouchMode(TouchMode touchMode) { mode = touchMode; }

    // One by one. True claims the touch, whose later events then come here.
    virtual bool onTouchBegan(const Touch&) { return false; }
    // True takes the touch away from its other listeners, for whom it is cancelled.
    virtual bool onTouchMoved(const Touch&) { return false; }
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // All at once.
    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    // The system took these touches away: they end, but not by a lift.
    virtual void onTouchesCancelled(std::span<const Touch>) {}

private:
    TouchMode mode = TouchMode::Deaf;
};

}  // namespace engine
