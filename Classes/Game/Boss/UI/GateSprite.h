#pragma once

#include "Engine/Scene/Sprite.h"

// A ledge of the third battle, which lets down a shutter when it is stood on.
class GateSprite : public engine::Sprite {
public:
    static GateSprite* create() { return engine::make<GateSprite>(); }
    bool init();

    // Only the first call does anything.
    void close();

private:
    enum Tag { Shutter };
};
