#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

// One area's background: a sky, mountains and the sea, with clouds, stars or a cave's roof above.
// It stands still unless it is updated.
class BackLayer : public engine::Layer {
public:
    // The type is an index of SkyColors. Any other shows as 0. It fills the view, a box of its own
    // coordinates: the window's, unless it stands behind a field that is placed in the window. Its sea and
    // mountains lie at their usual heights above the view's bottom, or the bottom of 0 if that is lower,
    // and the sea then goes on down to the view's.
    static BackLayer* create(int type, engine::Rect view = {{}, engine::windowSize()}) {
        return engine::make<BackLayer>(type, view);
    }
    bool init(int type, engine::Rect view);

    void update(float dt, float weight);
    void updateSlowly(float dt, float weight);
    void ringThunder();

private:
    enum Tag { Sky, Stars, Flash, Mountains, HangingMountains, Clouds, Sea };
    enum Type { Day, Night, Sunset, BloodRed, Overcast, Castle };

    void setLayers(Type type);
    void addSea(Type type);
    void addUpperScenery(Type type);
    engine::Sprite* addSky(Tag tag);

    engine::Rect view;
    void forEachScenery(auto&& visit);
};
