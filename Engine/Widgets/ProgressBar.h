#pragma once

#include "Engine/Scene/Sprite.h"

namespace engine {

// Shows the left part of a sprite, in that sprite's colour. It is anchored at its centre and starts empty.
class ProgressBar : public Node {
public:
    static ProgressBar* create(Sprite* picture) { return make<ProgressBar>(picture); }
    bool init(Sprite* picture);

    float percentage() const { return percent; }
    // Kept within 0 to 100.
    void setPercentage(float percentage);

private:
    Sprite* bar = nullptr;
    SpriteFrame wholeFrame;
    float percent = 0;
};

}  // namespace engine
