#pragma once

#include <concepts>
#include <cstddef>

#include "Classes/Game/Model/EnemyRecords.h"
#include "Classes/Game/Model/FixtureRecords.h"
#include "Classes/Game/Model/PlatformRecords.h"

template <class Record, class... Candidates>
concept OneOf = (std::same_as<Record, Candidates> || ...);

// A platform that moves, and the hero with it.
template <class Record>
concept Carrier = OneOf<Record, ConveyorData, LiftData>;

// A list of record types. Its walks hand `visit` a default record of each type, in order.
template <class... Records>
struct RecordList {
    static constexpr void forEach(auto&& visit) { (visit(Records{}), ...); }
    // Stops at the first type for which `visit` is true.
    static constexpr bool any(auto&& visit) { return (visit(Records{}) || ...); }

    // Where a type stands in the list; the length of the list for a type that is not in it.
    template <class Record>
    static constexpr std::size_t indexOf = [] {
        std::size_t index = 0;
        (void)((std::same_as<Record, Records> || (++index, false)) || ...);
        return index;
    }();

    // A template applied to the whole list, and to `More` after it.
    template <template <class...> class Template, class... More>
    using Apply = Template<Records..., More...>;
};

// Everything that a stage is made of, in the order that every walk over the types follows.
using RecordTypes = RecordList<GroundData, BarData, ScaffoldData, BlockData, RockData, ConveyorData,
                               SliderData, LiftData, TriangleData, SpikeData, BombData, GhostData, FireData,
                               MissileData, SpringData, GoalData, SwitcherData, RailData, AtlantisData>;
