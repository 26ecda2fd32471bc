/*
 * Converts records to and from value maps through the member list that StageFormat gives for each
 * type, so reading and writing share the same names. Larger sets build on smaller ones: a matrix
 * converts its columns as sequences, and a sequence converts its records one by one.
 */
#pragma once

#include "Classes/Game/Model/DataHandler.h"
#include "Classes/Game/Model/StageFormat.h"

// DataHandler's conversions of records and data sets. They check nothing: StageFileRules does.

template <class Record>
void DataHandler::convertMapToData(const engine::ValueMap& map, Record& record) {
    // Members absent from the map thus keep their defaults, and nothing is left from earlier use,
    // such as the angles of a ring.
    record = {};
    for (const auto& member : StageFormat::membersOf(record)) {
        if (const auto found = map.find(member.name); found != map.end()) member.read(found->second);
    }
    // Derived fields come before the motion state, which is computed from the finished record. A
    // type without one of these steps skips it at compile time.
    if constexpr (requires { StageFormat::deriveFields(record); }) StageFormat::deriveFields(record);
    if constexpr (requires { initBufferData(record); }) initBufferData(record);
}

template <class Record>
DataSequence<Record> DataHandler::convertValueMapToDataSequence(const engine::ValueMap& map) {
    std::vector<typename DataSequence<Record>::value_type> records;
    records.reserve(map.size());
    for (const auto& [name, value] : map) {
        Record& record = records.emplace_back(StageFormat::keyOf(name), Record{}).second;
        convertMapToData(value.asMap(), record);
    }
    // The constructor sorts the records by key, so the order of the map doesn't matter. If two
    // names give the same key, the one met first stays.
    return DataSequence<Record>(std::move(records));
}

template <class Record>
DataMatrix<Record> DataHandler::convertValueMapToDataMatrix(const engine::ValueMap& map) {
    std::vector<typename DataMatrix<Record>::value_type> columns;
    columns.reserve(map.size());
    for (const auto& [name, column] : map)
        columns.emplace_back(StageFormat::keyOf(name), convertValueMapToDataSequence<Record>(column.asMap()));
    return DataMatrix<Record>(std::move(columns));
}

template <class Record>
engine::ValueMap DataHandler::convertDataToMap(Record record) {
    engine::ValueMap map;
    // Only listed members are written; the derived fields and motion state are worked out again on
    // reading.
    for (const auto& member : StageFormat::membersOf(record)) map[member.name] = member.written();
    return map;
}

template <class Record>
engine::ValueMap DataHandler::convertDataSequenceToValueMap(const DataSequence<Record>& sequence) {
    engine::ValueMap map;
    for (const auto& [key, record] : sequence) map[StageFormat::nameOf(key)] = convertDataToMap(record);
    return map;
}

template <class Record>
engine::ValueMap DataHandler::convertDataMatrixToValueMap(const DataMatrix<Record>& matrix) {
    engine::ValueMap map;
    for (const auto& [key, column] : matrix)
        map[StageFormat::nameOf(key)] = convertDataSequenceToValueMap(column);
    return map;
}
