#pragma once

#include "Engine/Actions/Actions.h"

// How a boss and its attacks show that they are hit.
namespace Blinking {

inline constexpr engine::Color Red{255, 0, 0};
inline constexpr float TintSeconds = 0.05f;

inline engine::Script hurt(int blinks) {
    using namespace engine;
    return repeat(blinks, sequence(tintTo(TintSeconds, Red), tintTo(TintSeconds, White)));
}

// It ends red, and stays so for a moment.
inline engine::Script dying(int blinks) {
    using namespace engine;
    return sequence(hurt(blinks), tintTo(TintSeconds, Red), wait(0.25f));
}

}  // namespace Blinking
