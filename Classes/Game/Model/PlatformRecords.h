#pragma once

#include "Classes/Game/Model/ObjectsMapKeys.h"
#include "Classes/Game/Model/StageMetrics.h"
#include "Engine/Core/Geometry.h"

// What the hero can stand on. A position is the bottom-left corner as placed; the `current` fields
// follow the object as it moves. `isStoodOn` is the outcome of its last collision test.

inline constexpr int CellSize = 20;

struct GroundData {
    static constexpr auto Type = ObjectsMapKeys::Ground;

    engine::Point position{0, StageMetrics::FloorY};
    engine::Size size;
    bool isStoodOn = false;
};

struct BarData {
    static constexpr auto Type = ObjectsMapKeys::Bar;

    engine::Point position;
    engine::Size size{144, 20};
    bool isStoodOn = false;
};

struct ScaffoldData {
    static constexpr auto Type = ObjectsMapKeys::Scaffold;

    engine::Point position;
    engine::Size size{38, 52};
    bool isStoodOn = false;
};

// A box of cells.
struct BlockData {
    static constexpr auto Type = ObjectsMapKeys::Block;

    engine::Point position;
    int columns = 1;
    int rows = 1;
    bool isStoodOn = false;
};

// A floor piece that shakes, and grows or shrinks, while the hero walks on it.
struct RockData {
    static constexpr auto Type = ObjectsMapKeys::Rock;

    engine::Point position{0, StageMetrics::FloorY};
    engine::Size size;
    bool isGrowing = false;
    float currentHeight = 0;
    bool isStoodOn = false;
    bool isShaking = false;
};

// Travels forward while it is ridden.
struct ConveyorData {
    static constexpr auto Type = ObjectsMapKeys::Conveyor;

    engine::Point position;
    engine::Size size{120, 20};
    float currentX = 0;
    bool isStoodOn = false;
};

// A row of cells that turns the hero back.
struct SliderData {
    static constexpr auto Type = ObjectsMapKeys::Slider;

    engine::Point position;
    int length = 1;
    bool isStoodOn = false;
};

// Runs to and fro between `position` and `position + railExtent`, timed to meet the hero at the start.
struct LiftData {
    static constexpr auto Type = ObjectsMapKeys::Lift;

    engine::Point position;
    engine::Size size{40, 20};
    int railX = 0;  // the keys of its rail
    int railY = 0;
    float currentX = 0;
    float currentY = 0;
    engine::Point railExtent;
    float velocityX = 0;
    float velocityY = 0;
    bool isStoodOn = false;
    int turnCount = 0;         // turns still to come before the meeting; negative after it
    bool isFinalTurn = false;  // the last turn was the meeting, or the one before it
};
