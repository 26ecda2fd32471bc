#include "Classes/Game/Sprites/Terrain/SliderNode.h"

#include "Classes/Game/Model/PlatformRecords.h"

bool SliderNode::init(int length) {
    setSize({float(length) * CellSize, CellSize});
    fillWithTiles("main_slider.png", {8 * CellSize, CellSize});
    return true;
}
