#pragma once

#include "Classes/Game/Layers/Background/SceneryLayer.h"

// Stars of random size and brightness, which drift left for ever.
class StarsLayer : public SceneryLayer {
public:
    static StarsLayer* create(float baseY) { return engine::make<StarsLayer>(baseY); }
    StarsLayer() : SceneryLayer(Speed) {}
    bool init(float lowestY);

private:
    static constexpr float Speed = 70;

    void renew() override;
    engine::Rect getRandomRect(float x) const;
    void setSprite(engine::Rect box);
};
