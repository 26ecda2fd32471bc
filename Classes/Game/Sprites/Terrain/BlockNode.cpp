#include "Classes/Game/Sprites/Terrain/BlockNode.h"

#include "Classes/Game/Model/PlatformRecords.h"

bool BlockNode::init(int columns, int rows, bool bossSkin) {
    constexpr float TileSide = 8 * CellSize;
    setSize({float(columns) * CellSize, float(rows) * CellSize});
    fillWithTiles(bossSkin ? "main_block_boss.png" : "main_block.png", {TileSide, TileSide});
    return true;
}
