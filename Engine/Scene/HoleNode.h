#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Draws its children everywhere but where its stencil has a picture, of an alpha above 0.01.
class HoleNode : public Node {
public:
    static HoleNode* create() { return make<HoleNode>(); }

    Node* stencil() const { return stencilNode; }
    // The stencil is no child, and is placed in this node's coordinates.
    void setStencil(Node* stencil) { stencilNode = stencil; }

protected:
    void renderChildren(DrawList& list, const Brush& brush, float blend) const override;

private:
    Ref<Node> stencilNode;
};

}  // namespace engine
