/*
 * Declares a terrain node measured in whole cells; create passes the counts and the skin to init,
 * which builds the tiles at once.
 */
#pragma once

#include "Classes/Game/Sprites/Terrain/TiledNode.h"

// A box of square cells.
class BlockNode : public TiledNode {
public:
    static BlockNode* create(int columns, int rows, bool bossSkin) {
        return engine::make<BlockNode>(columns, rows, bossSkin);
    }
    bool init(int columns, int rows, bool bossSkin);

private:
    void setSprites(int columns, int rows, bool bossSkin);
    void setSprite(engine::Rect box, bool bossSkin);
};
