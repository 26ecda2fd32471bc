#pragma once

#include "Engine/Scene/Layer.h"

// One area's background: a sky, mountains and the sea, with clouds, stars or a cave's roof above.
// It stands still unless it is updated.
class BackLayer : public engine::Layer {
public:
    // The type is an index of SkyColors. Any other shows as 0. The sea is no wider than `width`.
    static BackLayer* create(int type, float width = engine::windowSize().width) {
        return engine::make<BackLayer>(type, width);
    }
    bool init(int type, float width);

    void update(float dt, float weight);
    void updateSlowly(float dt, float weight);
    void ringThunder();

private:
    enum Tag { Sky, Stars, Flash, Mountains, HangingMountains, Clouds, Sea };
    enum Type { Day, Night, Sunset, BloodRed, Overcast, Castle };

    void setLayers(Type type, float width);
    void addSea(Type type, float width);
    void addUpperScenery(Type type);
    void forEachScenery(auto&& visit);
};
