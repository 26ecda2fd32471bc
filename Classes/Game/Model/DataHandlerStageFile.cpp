/*
 * Turns a stage file's map into ObjectsData and back. Reading goes through each record type in
 * turn, and the overloads of `read` and `written` choose the conversion by whether the data set is
 * a sequence, a matrix or the single goal. The result is built apart from the caller's stage and
 * takes its place only when StageFileRules finds no breach. Pipes have their own pair of
 * conversions, outside the stage.
 */
#include "Classes/Game/Model/DataHandlerStageFile.h"

#include "Classes/Game/Model/StageFileRules.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Engine/Core/Log.h"

using engine::Value;
using engine::ValueMap;
using StageFormat::nameOf;

namespace {

constexpr char PipeX[] = "position_x";
constexpr char PipeY[] = "position_y";
constexpr char PipeTurn[] = "direction";

// An absent member reads as zero, false or empty.
Value memberOf(const ValueMap& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? Value() : found->second;
}

template <class Record>
void read(const ValueMap& map, DataSequence<Record>& sequence) {
    sequence = DataHandler::convertValueMapToDataSequence<Record>(map);
}

template <class Record>
void read(const ValueMap& map, DataMatrix<Record>& matrix) {
    matrix = DataHandler::convertValueMapToDataMatrix<Record>(map);
}

void read(const ValueMap& map, GoalData& goal) { DataHandler::convertMapToData(map, goal); }

template <class Record>
ValueMap written(const DataSequence<Record>& sequence) {
    return DataHandler::convertDataSequenceToValueMap(sequence);
}

template <class Record>
ValueMap written(const DataMatrix<Record>& matrix) {
    return DataHandler::convertDataMatrixToValueMap(matrix);
}

ValueMap written(const GoalData& goal) { return DataHandler::convertDataToMap(goal); }

ObjectsData readStage(const ValueMap& file) {
    ObjectsData stage(memberOf(file, nameOf(ObjectsMapKeys::StageID)).asInt());
    stage.hasBoss = memberOf(file, nameOf(ObjectsMapKeys::HasBoss)).asBool();
    RecordTypes::forEach([&](const auto& tag) {
        read(memberOf(file, nameOf(tag.Type)).asMap(), ObjectsHandler::getDataSet(stage, tag));
    });
    return stage;
}

}  // namespace

void DataHandler::convertMapToObjectsData(const ValueMap& file, ObjectsData& stage) {
    // Read into a separate object, so a rejected file leaves the caller's stage exactly as it was.
    // The rules need both the raw map and the result, since absent members have already turned
    // into defaults in the latter.
    ObjectsData candidate = readStage(file);
    if (const auto breach = StageFileRules::findBreach(file, candidate)) {
        LOG_ERROR("stage file rejected: %s", breach->c_str());
    } else {
        stage = std::move(candidate);
    }
}

void DataHandler::convertObjectsDataToMap(const ObjectsData& stage, ValueMap& file) {
    // Replaces the whole map, so nothing that was in it before remains. The flag is written as 0
    // or 1.
    file = {{nameOf(ObjectsMapKeys::StageID), stage.stageID},
            {nameOf(ObjectsMapKeys::HasBoss), int{stage.hasBoss}}};
    RecordTypes::forEach(
        [&](const auto& tag) { file[nameOf(tag.Type)] = written(ObjectsHandler::getDataSet(stage, tag)); });
}

// Being no template, this is preferred to the general conversion for a PipeData. An empty map
// gives an upright pipe at 0, 0.
void DataHandler::convertMapToData(const ValueMap& map, PipeData& pipe) {
    pipe.position = {memberOf(map, PipeX).asFloat(), memberOf(map, PipeY).asFloat()};
    pipe.direction = static_cast<PipeDirection>(memberOf(map, PipeTurn).asInt());
}

ValueMap DataHandler::convertDataToMap(const PipeData& pipe) {
    return {{PipeX, pipe.position.x}, {PipeY, pipe.position.y}, {PipeTurn, static_cast<int>(pipe.direction)}};
}
