#pragma once

#include <map>

#include "Engine/Scene/Layer.h"

// Five spinning stars that burst from one point and fly together onto another.
class StarEffectLayer : public engine::Layer {
public:
    static StarEffectLayer* create(engine::Point start, engine::Point end) {
        return engine::make<StarEffectLayer>(start, end);
    }
    bool init(engine::Point start, engine::Point end);

    void expand(float seconds);
    void converge(float seconds);

private:
    void setSprites(engine::Point start);

    engine::Point endPoint;
    std::map<int, engine::Node*> stars;  // by the direction of their burst, in degrees
};
