/*
 * Draws children around a stencil by switching the list's stencil mode between passes.
 */
#include "Engine/Scene/HoleNode.h"

#include "Engine/Render/DrawList.h"

namespace engine {

void HoleNode::renderChildren(DrawList& list, const Brush& brush, float blend) const {
    list.setStencil(DrawList::Stencil::Cut);
    // The stencil gets this node's transform, but not its tint or opacity.
    if (stencilNode) stencilNode->render(list, {brush.toWindow}, blend);
    list.setStencil(DrawList::Stencil::Around);
    Node::renderChildren(list, brush, blend);
    list.setStencil(DrawList::Stencil::Off);
}

}  // namespace engine
