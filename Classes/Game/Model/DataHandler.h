#pragma once

#include "Classes/Game/Model/ObjectsData.h"
#include "Classes/Game/Model/PlayerData.h"
#include "Classes/Game/Model/UserObjectsData.h"
#include "Engine/Core/Value.h"

struct AttackData;
struct BattleData;
struct BossData;
struct GateData;

// The operations on stage records. It keeps no state; each group below has a source file of its own.
class DataHandler {
public:
    // --- Data sets. A record that is already under the keys stays, and erasing what is absent is harmless.

    template <class Record>
    static void insert(DataSequence<Record>& sequence, Record record, int key) {
        sequence.try_emplace(key, std::move(record));
    }
    template <class Record>
    static void insert(DataMatrix<Record>& matrix, Record record, int key, int subKey) {
        insert(matrix[key], std::move(record), subKey);
    }
    template <class Record>
    static void erase(DataSequence<Record>& sequence, int key) {
        sequence.erase(key);
    }
    template <class Record>
    static void erase(DataMatrix<Record>& matrix, int key, int subKey) {
        const auto column = matrix.find(key);
        if (column == matrix.end()) return;
        column->second.erase(subKey);
        if (column->second.empty()) matrix.erase(column);
    }

    // The same in the data set of the record's type. The goal and the marker take no keys, and replace
    // the one that is there.
    template <class Record>
    static void insert(ObjectsData& objects, Record record, std::same_as<int> auto... keys) {
        if constexpr (InSlot<Record>) {
            objects.dataSet<Record>() = record;
        } else {
            insert(objects.dataSet<Record>(), std::move(record), keys...);
        }
    }
    template <class Record>
    static void erase(ObjectsData& objects, const Record&, std::same_as<int> auto... keys) {
        erase(objects.dataSet<Record>(), keys...);
    }
    static void erase(ObjectsData& objects, const BestRecord&) { objects.bestRecord = {}; }

    // --- Geometry, of the object as placed. An anchor says where `position` lies in the box.

    template <class Record>
    static engine::Size getObjectsSize(const Record& record) {
        if constexpr (requires { Record::BodySize; }) {
            return Record::BodySize;
        } else {
            return record.size;
        }
    }
    static engine::Size getObjectsSize(const BlockData& block);
    static engine::Size getObjectsSize(const SliderData& slider);
    static engine::Size getObjectsSize(const TriangleData& row);
    static engine::Size getObjectsSize(const GhostData& ghost);
    static engine::Size getObjectsSize(const FireData& fire);
    static engine::Size getObjectsSize(const GoalData& goal);
    static engine::Size getObjectsSize(const SwitcherData& switcher);

    template <class Record>
    static engine::Point getObjectsAnchor(const Record&) {
        if (OneOf<Record, SpikeData, BombData, GhostData, MissileData, SpringData>)
            return engine::Anchor::Centre;
        return OneOf<Record, FireData, GoalData> ? engine::Anchor::Bottom : engine::Anchor::BottomLeft;
    }
    static engine::Point getObjectsAnchor(const TriangleData& row);

    // --- Motion. The set-up times an object to be at its placed point when the hero gets there.

    static void initBufferData(GhostData& ghost);
    static void initBufferData(FireData& fire);
    static void initBufferData(MissileData& missile);
    static void initBufferData(BombData& bomb);
    static void initBufferDataWithRail(LiftData& lift, const RailData& rail);
    // The timing for a run that goes `weight` times as fast.
    static void initBufferDataWithWeight(GhostData& ghost, float weight);
    static void initBufferDataWithWeight(MissileData& missile, float weight);
    static void initBufferDataWithWeight(BombData& bomb, float weight);

    static void moveConveyor(ConveyorData& conveyor, float dt, float weight);
    static void resizeRock(RockData& rock, float dt, float weight);
    // False at a turn at which the lift lets go of its rider.
    static bool moveLift(LiftData& lift, float dt, float weight);
    static bool canLiftMove(const LiftData& lift);
    static void moveBomb(BombData& bomb, float dt, float weight);
    static void driftGhost(GhostData& ghost, float dt, float weight);
    static void turnGhost(GhostData& ring, float dt);
    // The ring's centre for an index that names none of its ghosts.
    static engine::Point calcGhostPosition(const GhostData& ring, int index);
    static void moveFire(FireData& fire, float dt, float weight);
    static void moveMissile(MissileData& missile, float dt, float weight);

    static bool isGoalActive(const GoalData& goal) { return goal.position.x > 0; }

    // --- Placement, for laying out a stage.

    template <class Record>
    static void initObjectData(Record& record, engine::Point point) {
        record.position = point;
        if constexpr (OneOf<Record, BarData, ScaffoldData, ConveyorData>) record.size = Record{}.size;
    }
    static void initObjectData(GroundData& ground, engine::Point point);
    static void initObjectData(AtlantisData& atlantis, engine::Point point);
    static void initObjectData(RockData& rock, engine::Point point);
    static void initObjectData(RailData& rail, engine::Point point);
    static void initObjectData(FireData& fire, engine::Point point);
    static void initObjectData(MissileData& missile, engine::Point point);
    static void initObjectDataAsGoal(GroundData& ground, engine::Point point);
    static void initObjectDataAsSwitcher(GroundData& ground, engine::Point point);
    static void initObjectDataWithGround(GoalData& goal, const GroundData& ground);
    static void initObjectDataWithGround(SwitcherData& switcher, const GroundData& ground);
    static void initObjectDataWithRail(LiftData& lift, const RailData& rail);
    static GroundData getDefaultStartGround();
    static SwitcherData getDefaultStartSwitcher();
    // Gives the stage those two, unless it has its own.
    static bool initObjectsData(ObjectsData& stage);

    // --- Streaming cursors. A type that is no object's reads as 0 and cannot be written.

    static int getUserObject(const UserObjectsData& cursors, ObjectsMapKeys type);
    static void setUserObject(UserObjectsData& cursors, ObjectsMapKeys type, int key);
    // Every cursor at the first object of its type, at the first from `x` on, or at none.
    static bool initObjectsData(const ObjectsData& stage, UserObjectsData& next);
    static bool initObjectsDataFromMiddle(const ObjectsData& stage, UserObjectsData& next, int x);
    static bool initObjectsData(UserObjectsData& last);

    // Defined in DataHandlerCursors.h.
    template <class Set>
    static int getFirstKey(const Set& set);
    template <class Set>
    static int getMinKey(const Set& set, int x);

    // --- The best reach.

    // Reads the saved one into the table.
    static void setBestRecord(UserObjectsData& next);
    // True when the hero has got farther, which is then saved.
    static bool saveBestRecord(const UserObjectsData& next, const PlayerData& hero);
    static BestRecord convertIntToData(int position) { return {position, false}; }
    static int convertDataToInt(const BestRecord& marker) { return marker.position; }
    static bool getIsActive(const BestRecord& marker) { return marker.position > 0; }

    // --- The records of a battle, defined with them in Boss/Manager.

    static bool initObjectData(BattleData& battle, int bossId, engine::Size window);
    static void initObjectData(BossData& boss, int bossId, engine::Size window);
    static void initObjectData(AttackData& attack, int type, engine::Point point);
    static void initObjectData(GateData& gate, engine::Point point);
    // The floor, and the two walls of a battle that does not scroll.
    static bool initFloorsData(BattleData& battle, engine::Size window);

    template <class Record>
    struct GetDataSet {
        using value = std::conditional_t<OneOf<Record, BossData>, BossData, DataMatrix<Record>>&;
    };
    // The record only selects the type.
    static GetDataSet<BossData>::value getDataSet(BattleData& battle, const BossData&);
    static GetDataSet<AttackData>::value getDataSet(BattleData& battle, const AttackData&);
    static GetDataSet<BlockData>::value getDataSet(BattleData& battle, const BlockData&);
    static GetDataSet<GateData>::value getDataSet(BattleData& battle, const GateData&);
    static const auto& getDataSet(const BattleData& battle, const auto& tag) {
        return getDataSet(const_cast<BattleData&>(battle), tag);
    }

    // --- The stage file.

    // A file that breaks a rule is an error in the log, and leaves `stage` as it was.
    static void convertMapToObjectsData(const engine::ValueMap& file, ObjectsData& stage);
    static void convertObjectsDataToMap(const ObjectsData& stage, engine::ValueMap& file);
    static void convertMapToData(const engine::ValueMap& map, PipeData& pipe);
    static engine::ValueMap convertDataToMap(const PipeData& pipe);

    // Defined in DataHandlerStageFile.h.
    template <class Record>
    static void convertMapToData(const engine::ValueMap& map, Record& record);
    template <class Record>
    static DataSequence<Record> convertValueMapToDataSequence(const engine::ValueMap& map);
    template <class Record>
    static DataMatrix<Record> convertValueMapToDataMatrix(const engine::ValueMap& map);
    template <class Record>
    static engine::ValueMap convertDataToMap(Record record);
    template <class Record>
    static engine::ValueMap convertDataSequenceToValueMap(const DataSequence<Record>& sequence);
    template <class Record>
    static engine::ValueMap convertDataMatrixToValueMap(const DataMatrix<Record>& matrix);
};
