#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// The root of a screen. It can also be an ordinary child.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene() { setSize(windowSize()); }
};

}  // namespace engine
