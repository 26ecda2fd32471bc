/*
 * Turns counts of cells into a size and covers it with tiles of up to 8 by 8 cells, in one of two
 * skins.
 */
#include "Classes/Game/Sprites/Terrain/BlockNode.h"

#include "Classes/Game/Model/PlatformRecords.h"

using namespace engine;

bool BlockNode::init(int columns, int rows, bool bossSkin) {
    setSprites(columns, rows, bossSkin);
    return true;
}

void BlockNode::setSprites(int columns, int rows, bool bossSkin) {
    constexpr Size Tile{8 * CellSize, 8 * CellSize};
    // forEachTile reads the node's size, so it has to be set first. A block 10 cells wide then
    // gets a column 8 cells wide and one cut to 2.
    setSize({float(columns) * CellSize, float(rows) * CellSize});
    forEachTile(Tile, [&](Rect box) { setSprite(box, bossSkin); });
}

void BlockNode::setSprite(Rect box, bool bossSkin) {
    addTile(bossSkin ? "main_block_boss.png" : "main_block.png", box);
}
