#pragma once

#include "Engine/Scene/Sprite.h"

// The platform that travels forward while it is ridden.
class ConveyorNode : public engine::Node {
public:
    static ConveyorNode* create() { return engine::make<ConveyorNode>(); }
    bool init() {
        addPlaced(engine::Sprite::create("main_conveyor.png"), {}, engine::Anchor::BottomLeft);
        setSize({120, 20});
        return true;
    }
};
