#pragma once

#include <vector>

#include "Classes/Game/Model/ObjectsMapKeys.h"
#include "Engine/Core/Geometry.h"

// What kills on contact. A position is the centre as placed; the `current` fields follow the enemy
// as it moves. Speeds are in units a second, waits in seconds.

// A row of triangles; `position` is the centre of the leftmost.
struct TriangleData {
    static constexpr auto Type = ObjectsMapKeys::Triangle;
    static constexpr engine::Size TriangleSize{22, 19};

    engine::Point position;
    bool isUpward = true;
    int count = 1;
};

struct SpikeData {
    static constexpr auto Type = ObjectsMapKeys::Spike;
    static constexpr engine::Size BodySize{21, 20};

    engine::Point position;
};

struct BombData {
    static constexpr auto Type = ObjectsMapKeys::Bomb;
    static constexpr engine::Size BodySize{17, 20};

    engine::Point position;
    bool isJumping = false;
    float currentX = 0;
    float currentY = 0;
    float velocityX = 0;
    float velocityY = 0;
    float gravity = 0;  // negative
    float jumpVelocity = 0;
    float waitTime = 0;
};

// A stage file may hold other values; such a ghost is harmless.
enum class GhostKind { Still = 0, Drifting = 1, Blinking = 11, RingOf2 = 21, RingOf16 = 22, RingOf24 = 23 };

// One ghost, or a ring of them around `position`.
struct GhostData {
    static constexpr auto Type = ObjectsMapKeys::Ghost;
    static constexpr engine::Size BodySize{21, 20};

    bool isRing() const { return kind >= GhostKind::RingOf2 && kind <= GhostKind::RingOf24; }

    engine::Point position;
    GhostKind kind = GhostKind::Still;

    // A drifting ghost's.
    float currentX = 0;
    float currentY = 0;
    float velocityX = 0;
    float velocityY = 0;
    float waitTime = 0;

    // A ring's.
    float angularSpeed = 0;  // degrees a second
    float radius = 0;
    std::vector<float> angles;  // one for each ghost: degrees, counter-clockwise from the right
};

// A column of flames; `position` is the middle of its foot.
struct FireData {
    static constexpr auto Type = ObjectsMapKeys::Fire;
    static constexpr engine::Size FlameSize{12, 15};
    // A moving one goes up and down between the floor line and this height.
    static constexpr float HighestTip = 290;
    static constexpr float Speed = 105;

    engine::Point position;
    int length = 1;
    bool isMoving = false;
    float currentY = 0;  // only while it is moving
    float velocityY = 0;
};

struct MissileData {
    static constexpr auto Type = ObjectsMapKeys::Missile;
    static constexpr engine::Size BodySize{30, 18.5f};

    engine::Point position;
    float currentX = 0;
    float velocityX = 0;
};
