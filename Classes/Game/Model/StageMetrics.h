#pragma once

// The measures that every stage is laid out by, in design units: x grows along the stage, y upward.
namespace StageMetrics {

inline constexpr float FloorY = 40;
inline constexpr float TopY = 320;
// The width of the screen that the stages and the battles were made for, and that most phones have.
inline constexpr float UsualWidth = 568;
inline constexpr float HeroScreenX = 106;
inline constexpr float HeroStartY = 112;  // of his feet, as he walks in
inline constexpr float WalkSpeed = 180;   // units a second
// Objects come on, and start to move, this far right of the screen's left edge.
inline constexpr float StreamingReach = 852;

// How far below a platform's top things stand on it: on floor pieces and scaffolds, and on the rest.
inline constexpr float ThickMargin = 4;
inline constexpr float ThinMargin = 2;

}  // namespace StageMetrics
