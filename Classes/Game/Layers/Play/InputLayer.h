#pragma once

#include "Engine/Scene/Layer.h"

// Points are in the window.
class InputLayerDelegate {
public:
    virtual void touchBegan(const engine::Point& point) = 0;
    virtual void touchMoved(const engine::Point& point) = 0;
    virtual void touchEnded(const engine::Point& point) = 0;

protected:
    ~InputLayerDelegate() = default;
};

// Passes on the touches that no button or overlay has taken: every beginning, and then what the latest finger
// does. A finger that the system takes away is let go.
class InputLayer : public engine::Layer {
public:
    static InputLayer* create() { return engine::make<InputLayer>(); }
    bool init();

    void setDelegate(InputLayerDelegate* value) { delegate = value; }

    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    void onTouchesMoved(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;
    // Ends the followed touch as a release does, or the button would stay held and the hero fly on.
    void onTouchesCancelled(std::span<const engine::Touch> touches) override;

private:
    void reportTracked(std::span<const engine::Touch> touches,
                       void (InputLayerDelegate::*report)(const engine::Point&)) const;

    InputLayerDelegate* delegate = nullptr;
    int trackedTouchId = 0;
};
