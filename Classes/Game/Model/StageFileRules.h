#pragma once

#include <optional>
#include <string>

#include "Classes/Game/Model/ObjectsData.h"
#include "Engine/Core/Value.h"

// What a run relies on in a stage file.
class StageFileRules {
public:
    // Beyond these, either way, arithmetic would overflow or a view would need millions of sprites.
    static constexpr int LargestMeasure = 1'000'000;
    static constexpr int LargestTally = 1'000;

    // A rule that the file breaks, and the member that breaks it. `stage` is the file as read unchecked.
    static std::optional<std::string> findBreach(const engine::ValueMap& file, const ObjectsData& stage);
};
