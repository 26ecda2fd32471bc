#pragma once

#include "Classes/Game/Model/ActionType.h"
#include "Classes/Game/Model/ObjectsMapKeys.h"
#include "Classes/Game/Model/StageMetrics.h"
#include "Engine/Core/Geometry.h"

// The things in a stage that neither carry the hero nor kill him.

struct SpringData {
    static constexpr auto Type = ObjectsMapKeys::Spring;
    static constexpr engine::Size BodySize{19, 22.5f};

    engine::Point position;   // centre
    bool isExpanded = false;  // it bounces only once
};

struct GoalData {
    static constexpr auto Type = ObjectsMapKeys::Goal;

    engine::Point position;  // the middle of the flag's foot; at x 0 or less there is no goal
    int groundKey = -1;
};

// Where an area begins: a pair of pipes, or the start of the stage, which has none.
struct SwitcherData {
    static constexpr auto Type = ObjectsMapKeys::Switcher;
    static constexpr float PipeDistance = 106;  // from `positionX` to either pipe

    float positionX = 0;
    bool isStart = false;
    ActionType actionType = ActionType::SingleJump;
    int backgroundType = 0;
    engine::Point entrance;
    engine::Point exit;
    int groundKey = -1;
};

// The line that a lift rides.
struct RailData {
    static constexpr auto Type = ObjectsMapKeys::Rail;

    engine::Point position;
    engine::Size size;  // end point minus start point
};

// False ground, which vanishes as the hero nears it.
struct AtlantisData {
    static constexpr auto Type = ObjectsMapKeys::Atlantis;

    engine::Point position{0, StageMetrics::FloorY};  // bottom-left corner
    engine::Size size;
};

enum class PipeDirection { Upright = 0, Sideways = 1, UpsideDown = 2 };

// One pipe of a switcher. Only the views make these.
struct PipeData {
    static constexpr engine::Size BodySize{30.5f, 54};

    engine::Point position;  // the middle of its foot
    PipeDirection direction = PipeDirection::Upright;
};

// The marker of the farthest that the player has got in this stage.
struct BestRecord {
    int position = 0;  // at 0 or less there is no marker
    bool hasRung = false;
};
