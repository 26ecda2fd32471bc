#pragma once

#include <map>

#include "Engine/Scene/Layer.h"

// Five spinning stars that burst from one point and fly together onto another.
class StarEffectLayer : public engine::Layer {
public:
    static StarEffectLayer* create(engine::Point startPoint, engine::Point end) {
        return engine::make<StarEffectLayer>(startPoint, end);
    }
    bool init(engine::Point startPoint, engine::Point end);

    void expand(float seconds);
    void converge(float seconds);

private:
    void setSprites(engine::Point startPoint);

    engine::Point endPoint;
    std::map<int, engine::Node*> stars;  // by the direction of their burst, in degrees
};
