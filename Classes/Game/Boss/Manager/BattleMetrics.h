#pragma once

#include "Classes/Game/Model/StageMetrics.h"

// The measures of the arena, in design units.
namespace BattleMetrics {

// A battle is fought on a field of one width whatever the window's, as high as the window, and the view
// fits the field to the window. The recorded wins were made at this width, and here every press of a win
// against any boss has 8 ticks or more to spare (`courses fairness`).
inline constexpr float FieldWidth = StageMetrics::UsualWidth;

inline constexpr float FloorTop = 100;
inline constexpr float WallWidth = 40;    // and so the x of the left wall's face
inline constexpr float OrbitRadius = 35;  // of the mini-Jacofs

// The scrolling battle has lanes above the floor, and gates along the top of each.
inline constexpr int LaneCount = 4;
inline constexpr float LaneHeight = 40;
inline constexpr float GateWidth = 20;

}  // namespace BattleMetrics
