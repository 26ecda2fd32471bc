#pragma once

#include "Classes/Game/Sprites/Terrain/TiledNode.h"

// A row of cells whose arrows turn the hero back.
class SliderNode : public TiledNode {
public:
    static SliderNode* create(int length) { return engine::make<SliderNode>(length); }
    bool init(int length);

private:
    void setSprites(int length);
    void setSprite(engine::Rect box) { addTile("main_slider.png", box); }
};
