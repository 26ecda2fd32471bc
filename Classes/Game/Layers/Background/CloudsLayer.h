#pragma once

#include "Classes/Game/Layers/Background/SceneryLayer.h"

// A cloud bank that drifts left for ever, dropping and adding clouds at its two ends.
class CloudsLayer : public SceneryLayer {
public:
    static CloudsLayer* create(float baseY) { return engine::make<CloudsLayer>(baseY); }
    CloudsLayer() : SceneryLayer(Speed) {}
    bool init(float lowestY);

private:
    static constexpr float Speed = 120;

    void renew() override;
    engine::Rect getRandomRect(float x) const;
    void setSprite(engine::Rect box);
};
