#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

// One area's background: a sky, mountains and the sea, with clouds, stars or a cave's roof above.
// It stands still unless it is updated.
class BackLayer : public engine::Layer {
public:
    // The type is an index of SkyColors. Any other shows as 0. It fills the view, a box of its own
    // coordinates: the window's, unless it stands behind a field that is placed in the window. Its sea and
    // mountains stand at their usual heights above y 0, the bottom of the window or of the field. Where the
    // view reaches lower, below a field that is lower than the window, the sea goes on down to its bottom.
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
