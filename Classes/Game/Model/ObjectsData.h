#pragma once

#include <tuple>

#include "Classes/Game/Model/DataSet.h"
#include "Classes/Game/Model/RecordTypes.h"

// How a type is kept: in a sequence, in a slot of its own, or else in a matrix.
template <class Record>
concept InSequence = OneOf<Record, GroundData, RockData, SwitcherData, AtlantisData>;
template <class Record>
concept InSlot = OneOf<Record, GoalData, BestRecord>;
template <class Record>
using DataSet =
    std::conditional_t<InSlot<Record>, Record,
                       std::conditional_t<InSequence<Record>, DataSequence<Record>, DataMatrix<Record>>>;

// The objects of a stage: all of them, or those that are on screen.
struct ObjectsData {
    ObjectsData() = default;
    explicit ObjectsData(int stageID) : stageID(stageID) {}

    template <class Record>
    DataSet<Record>& dataSet() {
        return std::get<DataSet<Record>&>(std::tie(
            grounds, bars, scaffolds, blocks, rocks, conveyors, sliders, lifts, triangles, spikes, bombs,
            ghosts, fires, missiles, springs, goal, switchers, rails, atlantises, bestRecord));
    }

    int stageID = 0;
    bool hasBoss = false;  // the stage ends at a boss's door
    DataSequence<GroundData> grounds;
    DataMatrix<BarData> bars;
    DataMatrix<ScaffoldData> scaffolds;
    DataMatrix<BlockData> blocks;
    DataSequence<RockData> rocks;
    DataMatrix<ConveyorData> conveyors;
    DataMatrix<SliderData> sliders;
    DataMatrix<LiftData> lifts;
    DataMatrix<TriangleData> triangles;
    DataMatrix<SpikeData> spikes;
    DataMatrix<BombData> bombs;
    DataMatrix<GhostData> ghosts;
    DataMatrix<FireData> fires;
    DataMatrix<MissileData> missiles;
    DataMatrix<SpringData> springs;
    GoalData goal;
    DataSequence<SwitcherData> switchers;
    DataMatrix<RailData> rails;
    DataSequence<AtlantisData> atlantises;
    BestRecord bestRecord;
};
