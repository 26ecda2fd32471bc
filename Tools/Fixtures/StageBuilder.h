#pragma once

#include "Classes/Game/Model/DataHandlerStageFile.h"
#include "Engine/Core/Numbers.h"

// Lays a stage out in code, for tests and benchmarks.
class StageBuilder {
public:
    static constexpr float GroundHeight = 76;
    static constexpr float SurfaceY = StageMetrics::HeroStartY;  // of such ground

    explicit StageBuilder(ActionType firstAction = ActionType::SingleJump) {
        SwitcherData start = DataHandler::getDefaultStartSwitcher();
        start.actionType = firstAction;
        add(start);
    }

    // Files the record under its keys, as it would come out of a stage file.
    template <class Record>
    StageBuilder& add(Record record) {
        DataHandler::convertMapToData(DataHandler::convertDataToMap(record), record);
        if constexpr (InSlot<Record>) {
            DataHandler::insert(stage, record);
        } else if constexpr (std::same_as<Record, SwitcherData>) {
            DataHandler::insert(stage, record, engine::toInt(record.positionX));
        } else if constexpr (InSequence<Record>) {
            DataHandler::insert(stage, record, engine::toInt(record.position.x));
        } else {
            DataHandler::insert(stage, record, engine::toInt(record.position.x),
                                engine::toInt(record.position.y));
        }
        return *this;
    }

    StageBuilder& ground(float x, float width, float height = GroundHeight) {
        return add(GroundData{{x, 0}, {width, height}});
    }
    StageBuilder& goal(float x) { return add(GoalData{{x, SurfaceY}}); }
    StageBuilder& pipes(float x, ActionType action, int background = 0) {
        return add(SwitcherData{x, false, action, background, {0, SurfaceY}, {0, SurfaceY}});
    }
    StageBuilder& ghost(engine::Point position, GhostKind kind) {
        GhostData ghost;
        ghost.position = position;
        ghost.kind = kind;
        return add(ghost);
    }
    StageBuilder& lift(engine::Point railStart, engine::Size railSize) {
        const RailData rail{railStart, railSize};
        LiftData lift;
        DataHandler::initObjectDataWithRail(lift, rail);
        return add(rail).add(lift);
    }

    // Every kind of object, every 400 units, all clear of a hero who just walks.
    static ObjectsData busyStage(float length);

    operator ObjectsData() const { return stage; }

    ObjectsData stage;
};
