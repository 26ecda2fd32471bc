/*
 * Builds a node of fixed size, 85 by 20, around one picture whose bottom left corner sits at the
 * node's origin.
 */
#pragma once

#include "Engine/Scene/Sprite.h"

// The platform that rides a rail.
class LiftNode : public engine::Node {
public:
    static LiftNode* create() { return engine::make<LiftNode>(); }
    bool init() {
        setSprite();
        setSize({85, 20});
        return true;
    }

private:
    void setSprite() { addPlaced(engine::Sprite::create("main_lift.png"), {}, engine::Anchor::BottomLeft); }
};
