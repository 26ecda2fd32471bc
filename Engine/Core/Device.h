#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {

enum class Platform { Android = 3, IPhone = 4, IPad = 5 };

// What the game knows of the device it runs on. The main loop fills it in; a replay does so by hand.
struct Device {
    Size windowSize{568, 320};  // in design units
    float contentScale = 1;     // pixels of a picture to the unit
    Platform platform = Platform::Android;
};

inline Device device;

inline Size windowSize() { return device.windowSize; }
inline Platform platform() { return device.platform; }

}  // namespace engine
