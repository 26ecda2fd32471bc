#pragma once

#include "Engine/Scene/Node.h"

// The world that play is shown in: the play layer of a stage, or the field of a battle, which places and
// scales the run's coordinates in the window.
namespace World {

// The children that a stage's world and a battle's have. Each tag is also the z-order. The damage effect is
// drawn above the rest, and leaves a place between it and the hero for the fronts of a stage's pipes.
enum Tag : int { Background = 1, Objects, Hero, Damage = Hero + 2 };

// The window, in the coordinates of a world whose parent has the window's.
inline engine::Rect window(const engine::Node& world) {
    const engine::Size size = engine::windowSize();
    return {{-world.position().x / world.scaleX(), -world.position().y / world.scaleY()},
            {size.width / world.scaleX(), size.height / world.scaleY()}};
}

}  // namespace World
