#pragma once

#include "Engine/Scene/Sprite.h"

// The platform that travels forward while it is ridden.
class ConveyorNode : public engine::Node {
public:
    static ConveyorNode* create() { return engine::make<ConveyorNode>(); }
    bool init() {
        setSprite();
        setSize({120, 20});
        return true;
    }

private:
    void setSprite() {
        addPlaced(engine::Sprite::create("main_conveyor.png"), {}, engine::Anchor::BottomLeft);
    }
};
