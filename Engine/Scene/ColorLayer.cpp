/*
 * Fills one coloured box; its origin becomes the node's position, so the fill itself starts at
 * zero.
 */
#include "Engine/Scene/ColorLayer.h"

#include "Engine/Render/DrawList.h"

namespace engine {

bool ColorLayer::init(Color color, std::uint8_t opacity, Rect box) {
    setColor(color);
    setOpacity(opacity);
    setPosition(box.origin);
    setSize(box.size);
    return true;
}

void ColorLayer::draw(DrawList& list, const Brush& brush) const { list.addFill(brush, {{}, size()}); }

}  // namespace engine
