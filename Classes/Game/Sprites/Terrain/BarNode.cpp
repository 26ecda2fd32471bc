#include "Classes/Game/Sprites/Terrain/BarNode.h"

bool BarNode::init(float width, bool bossSkin) {
    constexpr engine::Size Strip{320, 20};
    constexpr float Overlap = 1;  // with whatever stands next to it

    setSize({width + Overlap, Strip.height});
    fillWithTiles(bossSkin ? "main_bar_boss.png" : "main_bar.png", Strip);
    addEdges();
    return true;
}
