#pragma once

#include "Engine/Core/Format.h"
#include "Tools/Replay/Touches.h"

// The touches in that file of Assets/Courses.
inline Touches recordedTouches(const std::string& fileName) {
    return readTouches(QUILLMOOR_ROOT "/Assets/Courses/" + fileName).value();
}

inline Touches recordedBattle(int bossId) {
    return recordedTouches(engine::format("boss-%d.touches", bossId));
}
