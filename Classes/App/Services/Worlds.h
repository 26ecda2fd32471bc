#pragma once

#include "Classes/App/Services/GameMode.h"

// How the stages fall into worlds. Both are counted from 1, and a world's last stage is its castle.
inline constexpr int StagesPerWorld = 4;
inline constexpr int WorldCount = StageCount / StagesPerWorld;

constexpr int firstStageOf(int world) { return StagesPerWorld * (world - 1) + 1; }
constexpr int lastStageOf(int world) { return StagesPerWorld * world; }
constexpr int worldOf(int stage) { return (stage - 1) / StagesPerWorld + 1; }
constexpr bool isCastleStage(int stage) { return stage % StagesPerWorld == 0; }
