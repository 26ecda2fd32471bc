#pragma once

#include "Engine/Scene/Sprite.h"

// The plate with a stage's number on the map: green, and red once the stage is cleared.
class SelectItemSprite : public engine::Sprite {
public:
    static SelectItemSprite* create(int stage, bool isCleared) {
        return engine::make<SelectItemSprite>(stage, isCleared);
    }
    bool init(int stage, bool isCleared);

    void dark();
    void finish();

private:
    enum Tag { Caption, Shade };
};
