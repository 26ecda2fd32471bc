#pragma once

#include "Engine/Scene/HoleNode.h"

// A black box with a round hole in it.
class MyClippingNode : public engine::HoleNode {
public:
    // The hole is always `offset` smaller than the radius asked for. The box is opaque whatever the alpha.
    static MyClippingNode* create(engine::Rect box, engine::Point spot, float offset, float /*alpha*/) {
        return engine::make<MyClippingNode>(box, spot, offset);
    }
    bool init(engine::Rect box, engine::Point spot, float rimOffset);

    void updateSpotRadius(float radius);

private:
    float offset = 0;
};
