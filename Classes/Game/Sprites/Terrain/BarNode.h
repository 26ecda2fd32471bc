/*
 * Declares a terrain node made through create, which hands the width and the choice of skin on to
 * init.
 */
#pragma once

#include "Classes/Game/Sprites/Terrain/TiledNode.h"

// A thin platform of any width.
class BarNode : public TiledNode {
public:
    static BarNode* create(float width, bool bossSkin) { return engine::make<BarNode>(width, bossSkin); }
    bool init(float width, bool bossSkin);

private:
    void setSprites(float width, bool bossSkin);
    void setSprite(engine::Rect box, bool bossSkin);
};
