#pragma once

// Carried from the title through every screen. Play is always normal; the others only pick music.
enum class _GameMode { ModeNormal = 0, ModeExtra = 1, ModeBoss = 2 };

inline constexpr int StageCount = 12;

// The number under which a stage's best reach and finish count are saved.
constexpr int recordNumber(int stage, _GameMode mode) { return stage + 10 * static_cast<int>(mode); }
