#pragma once

#include "Classes/Game/Layers/Background/SceneryLayer.h"

// An endless range of tinted mountains, which stands on a line or, flipped, hangs from the top of the screen.
class MountainsLayer : public SceneryLayer {
public:
    static MountainsLayer* create(engine::Color color, float baseY, bool flipped) {
        return engine::make<MountainsLayer>(color, baseY, flipped);
    }
    MountainsLayer() : SceneryLayer(Speed) {}
    bool init(engine::Color color, float footY, bool flipped);

private:
    static constexpr float Speed = 100;

    void renew() override;
    void setSprite(float x);

    engine::Color mountainColor;
    bool isFlipped = false;
};
