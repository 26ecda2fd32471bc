#pragma once

// The measures of the arena, in design units.
namespace BattleMetrics {

// A battle is fought on a field of one width whatever the window's, as high as the window. It is the
// width at which the recorded wins leave the most ticks to spare, and the view fits the field to the window.
inline constexpr float FieldWidth = 568;

inline constexpr float FloorTop = 100;
inline constexpr float WallWidth = 40;    // and so the x of the left wall's face
inline constexpr float OrbitRadius = 35;  // of the mini-Jacofs

// The scrolling battle has lanes above the floor, and gates along the top of each.
inline constexpr int LaneCount = 4;
inline constexpr float LaneHeight = 40;
inline constexpr float GateWidth = 20;

}  // namespace BattleMetrics
