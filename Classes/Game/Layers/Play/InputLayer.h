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
// does.
class InputLayer : public engine::Layer {
public:
    static InputLayer* create() { return engine::make<InputLayer>(); }
    bool init();

    void setDelegate(InputLayerDelegate* value) { delegate = value; }

    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    void onTouchesMoved(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;

private:
    void reportTracked(std::span<const engine::Touch> touches,
                       void (InputLayerDelegate::*report)(const engine::Point&)) const;

    InputLayerDelegate* delegate = nullptr;
    int trackedTouchId = 0;
};
