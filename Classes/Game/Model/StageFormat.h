#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Classes/Game/Model/RecordTypes.h"
#include "Engine/Core/Value.h"

// A stage file is one JSON object whose member names are all decimal numbers: ObjectsMapKeys at the
// top, the keys of the data sets below that, and in each record the numbers of its type's enum.

enum class GroundMapKeys { X = 1, Width, Height };
enum class BarMapKeys { X = 1, Y, Width };
enum class ScaffoldMapKeys { X = 1, Y, Width, Height };
enum class BlockMapKeys { X = 1, Y, Columns, Rows };  // a slider's too
enum class RockMapKeys { X = 1, Width, Height, IsGrowing };
enum class ConveyorMapKeys { X = 1, Y };
enum class LiftMapKeys { X = 1, Y, RailX, RailY };
enum class TriangleMapKeys { X = 1, Y, IsUpward, Count };
enum class SpikeMapKeys { X = 1, Y };
enum class BombMapKeys { X = 1, Y, IsJumping };
enum class GhostMapKeys { X = 1, Y, Kind };
enum class FireMapKeys { X = 1, Y, Length, IsMoving };
enum class MissileMapKeys { X = 1, Y };
enum class SpringMapKeys { X = 1, Y };
enum class GoalMapKeys { X = 1, Y, GroundKey };
enum class SwitcherMapKeys { X = 1, IsStart, Action, Background, EntranceY = 6, ExitY = 8, GroundKey };
enum class RailMapKeys { X = 1, Y, Width, Height };
enum class AtlantisMapKeys { X = 1, Width, Height };

// Which fields of each record the file carries. The reader, its checks and the writer all go by this.
namespace StageFormat {

std::string nameOf(auto key) { return std::to_string(static_cast<int>(key)); }
inline int keyOf(const std::string& name) { return engine::Value(name).asInt(); }

// Ties a member of the file to the field of one record.
struct Member {
    enum Rule { Required, Optional, Tally };  // a tally is required, and counts cells, triangles or flames

    Member(auto key, auto& field, Rule rule = Required) : name(nameOf(key)), field(&field), rule(rule) {}

    void read(const engine::Value& value) const;
    engine::Value written() const;

    std::string name;
    std::variant<float*, int*, bool*, ActionType*, GhostKind*> field;
    Rule rule;
};
using Members = std::vector<Member>;

Members membersOf(GroundData& ground);
Members membersOf(BarData& bar);
Members membersOf(ScaffoldData& scaffold);
Members membersOf(BlockData& block);
Members membersOf(RockData& rock);
Members membersOf(ConveyorData& conveyor);
Members membersOf(SliderData& slider);
Members membersOf(LiftData& lift);
Members membersOf(TriangleData& row);
Members membersOf(SpikeData& spike);
Members membersOf(BombData& bomb);
Members membersOf(GhostData& ghost);
Members membersOf(FireData& fire);
Members membersOf(MissileData& missile);
Members membersOf(SpringData& spring);
Members membersOf(GoalData& goal);
Members membersOf(SwitcherData& switcher);
Members membersOf(RailData& rail);
Members membersOf(AtlantisData& atlantis);

// Sets the fields that follow from those that the file carries.
void deriveFields(RockData& rock);
void deriveFields(ConveyorData& conveyor);
void deriveFields(LiftData& lift);
void deriveFields(SwitcherData& switcher);

}  // namespace StageFormat
