#pragma once

#include <deque>

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

// An endless strip of a background. The layer moves, and its pieces stay where they were put in it.
class SceneryLayer : public engine::Layer {
public:
    // Drifts left, and keeps itself filled.
    void update(float dt, float weight);
    // For a background that slides in with the stage: lags behind it, so as to cross the screen at its
    // usual speed.
    void updateSlowly(float dt, float weight);

protected:
    // In units a second.
    explicit SceneryLayer(float speed) : speed(speed) {}

    // Lets go of at most one piece on the left, and puts at most one on the right.
    virtual void renew() = 0;

    // Where an x of this layer lies in its background.
    float onSet(float x) const { return x + position().x; }
    // Adds a picture that is scaled to fill the box.
    engine::Sprite* addPiece(const char* frameName, engine::Rect box);
    void dropOldestIfGone();
    // From 0.3 to 0.9.
    static float randomScale();

    float baseY = 0;
    float nextX = 0;
    std::deque<engine::Sprite*> sprites;  // from left to right

private:
    float speed;
};
