/*
 * Measures the whole row first, then places each node from the left edge by its anchor.
 */
#include "Engine/Widgets/Row.h"

namespace engine {

void centreInRow(const std::vector<Node*>& nodes, Point centre, float gap) {
    // One gap fewer than nodes: widths 10 and 20 with gap 5 make 35.
    float rowWidth = -gap;
    for (const Node* node : nodes) rowWidth += node->bounds().size.width + gap;

    float left = centre.x - rowWidth / 2;
    for (Node* node : nodes) {
        const float width = node->bounds().size.width;
        node->setPosition({left + width * node->anchor().x, centre.y});
        left += width + gap;
    }
}

}  // namespace engine
