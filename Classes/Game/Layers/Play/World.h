#pragma once

#include "Engine/Scene/Node.h"

// The world that play is shown in: the play layer of a stage, or the field of a battle, which places and
// scales the run's coordinates in the window.
namespace World {

// The children that a stage's world and a battle's have. Each tag is also the z-order.
enum Tag : int { Background = 1, Objects, Hero };
// A battle's field has the damage effect above its hero, and the surround, which is drawn with the
// background, after it.
enum FieldTag : int { Damage = Hero + 1, Surround };

// The window, in the coordinates of a world whose parent has the window's.
inline engine::Rect window(const engine::Node& world) {
    const engine::Size size = engine::windowSize();
    return {{-world.position().x / world.scaleX(), -world.position().y / world.scaleY()},
            {size.width / world.scaleX(), size.height / world.scaleY()}};
}

}  // namespace World
