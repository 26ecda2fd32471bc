#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Places the nodes from left to right, `gap` apart, as one row whose middle is at `centre.x`. Each
// keeps its anchor, which comes to lie at the height `centre.y`.
void centreInRow(const std::vector<Node*>& nodes, Point centre, float gap = 0);

}  // namespace engine
