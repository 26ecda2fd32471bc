/*
 * Maps the fields of stage records to numbered members of the file and back. membersOf builds a
 * list of Members that point straight into the record given, so one list serves for reading, for
 * writing and for checks. The record must stay alive and in place as long as its list is used.
 * deriveFields copies from fields that the file carries, so it has to come after they have been
 * read.
 */
#include "Classes/Game/Model/StageFormat.h"

namespace StageFormat {

// The pointer type held in `field` chooses the conversion. Enums take the same path as int: the
// number is read and cast to the field's type. The method can be const because it changes the
// record, not the Member.
void Member::read(const engine::Value& value) const {
    std::visit(
        [&]<class Field>(Field* target) {
            if constexpr (std::same_as<Field, float>) {
                *target = value.asFloat();
            } else if constexpr (std::same_as<Field, bool>) {
                *target = value.asBool();
            } else {
                *target = static_cast<Field>(value.asInt());
            }
        },
        field);
}

engine::Value Member::written() const {
    // Floats go first because the visit below casts to int, which would cut 62.5 down to 62. Flags
    // are written as 0 or 1, and enums as their number.
    if (const auto* real = std::get_if<float*>(&field)) return **real;
    return std::visit([](const auto* source) { return static_cast<int>(*source); }, field);
}

// No y is carried: a ground piece keeps the default, StageMetrics::FloorY. Rocks do the same.
Members membersOf(GroundData& ground) {
    using enum GroundMapKeys;
    return {{X, ground.position.x}, {Width, ground.size.width}, {Height, ground.size.height}};
}

// The height is not in the file and stays at the record's default of 20.
Members membersOf(BarData& bar) {
    using enum BarMapKeys;
    return {{X, bar.position.x}, {Y, bar.position.y}, {Width, bar.size.width}};
}

Members membersOf(ScaffoldData& scaffold) {
    using enum ScaffoldMapKeys;
    return {{X, scaffold.position.x},
            {Y, scaffold.position.y},
            {Width, scaffold.size.width},
            {Height, scaffold.size.height}};
}

// Columns and rows count cells, so they are marked as tallies and held to the smaller limit.
Members membersOf(BlockData& block) {
    using enum BlockMapKeys;
    return {{X, block.position.x},
            {Y, block.position.y},
            {Columns, block.columns, Member::Tally},
            {Rows, block.rows, Member::Tally}};
}

Members membersOf(RockData& rock) {
    using enum RockMapKeys;
    return {{X, rock.position.x},
            {Width, rock.size.width},
            {Height, rock.size.height},
            {IsGrowing, rock.isGrowing}};
}

// The file gives just the place; the size stays at the default of 120 by 20.
Members membersOf(ConveyorData& conveyor) {
    using enum ConveyorMapKeys;
    return {{X, conveyor.position.x}, {Y, conveyor.position.y}};
}

// A slider is a single row, so its length goes under the number of a block's columns and there is
// no member for rows.
Members membersOf(SliderData& slider) {
    using enum BlockMapKeys;
    return {{X, slider.position.x}, {Y, slider.position.y}, {Columns, slider.length, Member::Tally}};
}

// RailX and RailY are the two keys under which the lift's rail is kept, not a position of the
// lift.
Members membersOf(LiftData& lift) {
    using enum LiftMapKeys;
    return {{X, lift.position.x}, {Y, lift.position.y}, {RailX, lift.railX}, {RailY, lift.railY}};
}

Members membersOf(TriangleData& row) {
    using enum TriangleMapKeys;
    return {{X, row.position.x},
            {Y, row.position.y},
            {IsUpward, row.isUpward},
            {Count, row.count, Member::Tally}};
}

Members membersOf(SpikeData& spike) {
    using enum SpikeMapKeys;
    return {{X, spike.position.x}, {Y, spike.position.y}};
}

// A bomb without IsJumping is accepted, unlike one that lacks its x or y.
Members membersOf(BombData& bomb) {
    using enum BombMapKeys;
    return {{X, bomb.position.x}, {Y, bomb.position.y}, {IsJumping, bomb.isJumping, Member::Optional}};
}

Members membersOf(GhostData& ghost) {
    using enum GhostMapKeys;
    return {{X, ghost.position.x}, {Y, ghost.position.y}, {Kind, ghost.kind}};
}

Members membersOf(FireData& fire) {
    using enum FireMapKeys;
    return {{X, fire.position.x},
            {Y, fire.position.y},
            {Length, fire.length, Member::Tally},
            {IsMoving, fire.isMoving}};
}

Members membersOf(MissileData& missile) {
    using enum MissileMapKeys;
    return {{X, missile.position.x}, {Y, missile.position.y}};
}

Members membersOf(SpringData& spring) {
    using enum SpringMapKeys;
    return {{X, spring.position.x}, {Y, spring.position.y}};
}

Members membersOf(GoalData& goal) {
    using enum GoalMapKeys;
    return {{X, goal.position.x}, {Y, goal.position.y}, {GroundKey, goal.groundKey}};
}

// Only the heights of the entrance and exit are carried; deriveFields works out their x. The
// numbers are not consecutive: EntranceY is 6, ExitY is 8 and GroundKey follows as 9.
Members membersOf(SwitcherData& switcher) {
    using enum SwitcherMapKeys;
    return {{X, switcher.positionX},          {IsStart, switcher.isStart},
            {Action, switcher.actionType},    {Background, switcher.backgroundType},
            {EntranceY, switcher.entrance.y}, {ExitY, switcher.exit.y},
            {GroundKey, switcher.groundKey}};
}

Members membersOf(RailData& rail) {
    using enum RailMapKeys;
    return {{X, rail.position.x}, {Y, rail.position.y}, {Width, rail.size.width}, {Height, rail.size.height}};
}

Members membersOf(AtlantisData& atlantis) {
    using enum AtlantisMapKeys;
    return {{X, atlantis.position.x}, {Width, atlantis.size.width}, {Height, atlantis.size.height}};
}

// The height changes in play, so it starts from the placed one and leaves `size` as the stage gave
// it.
void deriveFields(RockData& rock) { rock.currentHeight = rock.size.height; }

void deriveFields(ConveyorData& conveyor) { conveyor.currentX = conveyor.position.x; }

// The moving position starts at the placed one. The rail's extent and the velocities are not set
// here, as they do not follow from the lift's own members.
void deriveFields(LiftData& lift) {
    lift.currentX = lift.position.x;
    lift.currentY = lift.position.y;
}

// The pipes stand at equal distances on either side of the switcher's x, the entrance to the left
// and the exit to the right.
void deriveFields(SwitcherData& switcher) {
    switcher.entrance.x = switcher.positionX - SwitcherData::PipeDistance;
    switcher.exit.x = switcher.positionX + SwitcherData::PipeDistance;
}

}  // namespace StageFormat
