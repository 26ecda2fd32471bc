#pragma once

#include <string>
#include <vector>

#include "Classes/Game/Model/ObjectsData.h"
#include "Tools/Replay/Touches.h"

// Searches for ways to cheat a stage, or to be stuck in it, and gives a line for each that it finds:
// a spring (other than a deadly decoy), conveyor, lift or growing rock that a perfect player can do
// without, a slider whose way back he need not walk, and a place where the hero, left alone, walks
// to and fro for ever.
// `touches` win the stage; they bring each search to its place.
std::vector<std::string> audit(const ObjectsData& stage, const Touches& touches);

// What audit looks at, as in "2 springs, 1 conveyor, 0 lifts, 1 growing rock and 3 sliders".
std::string auditScope(const ObjectsData& stage);
