#pragma once

#include "Engine/Scene/Layer.h"

// The curtain of an ending: darkness that closes in on a spot. Only its owner's updates move it.
class DarkLayer : public engine::Layer {
public:
    static DarkLayer* create(engine::Rect box, engine::Point spot) {
        return engine::make<DarkLayer>(box, spot);
    }
    bool init(engine::Rect box, engine::Point spot);

    // Starts a move from the present radius. One of no time or no distance ends at the next update.
    void scaleTo(float seconds, float target);
    // True on the one call that reaches the target.
    bool updateScale(float dt);

private:
    enum Tag { Veil = 0, Ring = 4 };

    void setRadius(float value);

    float radius = 0;
    float targetRadius = 0;
    float speed = 0;  // units a second
    bool isScaling = false;
};
