#pragma once

#include <array>
#include <vector>

#include "Classes/Game/Model/ObjectsData.h"
#include "Tools/Replay/Touches.h"

// A recording must win in every window that the game may be shown in, from the narrowest to the widest.
inline constexpr std::array WindowWidths{426, 480, 568, 694, 747, 768};

// The recording as it plays in a window of odd width, where the run-up to every pipe takes one tick more.
// It is worked out at the present width, which should be even.
Touches delayedForOddWidth(const ObjectsData& stage, const Touches& touches);

// Those of WindowWidths at which the recording does not win. The present width is kept.
std::vector<int> widthsLost(const ObjectsData& stage, const Touches& touches);
