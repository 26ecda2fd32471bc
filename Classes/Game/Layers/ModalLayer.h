#pragma once

#include "Engine/Scene/Layer.h"

// The base of the overlays: nothing beneath it can be touched until it closes.
class ModalLayer : public engine::Layer {
public:
    bool init();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    virtual void menuCloseCallBack() { removeFromParent(); }

protected:
    // Dims the screen beneath.
    void addVeil(int tag);
};
