/*
 * Finds the first rule that a stage file breaks and words it for the caller; an empty result means
 * that the file may be played. findBreach walks RecordTypes and checks the raw file type by type
 * for shape, required members, ranges and names. It then turns to the parsed stage for what
 * concerns whole data sets: that some must not be empty, and that lifts refer to rails that exist.
 */
#include "Classes/Game/Model/StageFileRules.h"

#include <cmath>

#include "Classes/Game/Model/StageFormat.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Numbers.h"

using engine::Value;
using engine::ValueMap;
using StageFormat::Member;
using StageFormat::nameOf;

namespace {

using Breach = std::optional<std::string>;

// A path names a member from the top of the file down: 4/300/150.
Breach breachAt(const std::string& path, const std::string& rule) { return "member " + path + ' ' + rule; }

Breach missing(const std::string& path) { return breachAt(path, "is required"); }

Breach checkIsObject(const std::string& path, const Value& value) {
    return value.kind() == Value::Kind::Map ? Breach() : breachAt(path, "must be an object");
}

// The limit itself passes: with 1000, both 1000 and -1000 are accepted and 1001 is not. NaN
// compares false and so is reported as well. Taking a double also keeps the magnitude of the
// lowest int from overflowing.
Breach checkRange(const std::string& path, double value, int limit) {
    return std::abs(value) <= limit
               ? Breach()
               : breachAt(path, engine::format("must lie between -%d and %d", limit, limit));
}

// Required and Optional differ only when the member is absent. Whole numbers that are not tallies,
// such as a lift's rail keys, and flags need only be present.
Breach checkMember(const std::string& path, const ValueMap& record, const Member& member) {
    const auto found = record.find(member.name);
    if (found == record.end()) return member.rule == Member::Optional ? Breach() : missing(path);
    const Value& value = found->second;
    // Tallies are int fields, so the float test below would let them through; they get their own,
    // tighter limit here.
    if (member.rule == Member::Tally) return checkRange(path, value.asInt(), StageFileRules::LargestTally);
    if (std::holds_alternative<float*>(member.field))
        return checkRange(path, value.asDouble(), StageFileRules::LargestMeasure);
    return {};
}

// Checks the records of a type, which lie `depth` levels of objects below `value`.
Breach checkRecords(const std::string& path, const Value& value, int depth,
                    const StageFormat::Members& members) {
    if (auto breach = checkIsObject(path, value)) return breach;
    // For path 4/300/150, member 4 is entered with depth 2, 4/300 with depth 1 and 4/300/150 with
    // depth 0, where the record's own members begin. An empty object above that level passes,
    // since there is nothing in it to check.
    if (depth == 0) {
        for (const Member& member : members) {
            if (auto breach = checkMember(path + '/' + member.name, value.asMap(), member)) return breach;
        }
        return {};
    }
    for (const auto& [name, inner] : value.asMap()) {
        if (auto breach = checkRecords(path + '/' + name, inner, depth - 1, members)) return breach;
    }
    return {};
}

// A floor piece is looked up by its x when the hero walks back to it.
Breach checkKeys(const std::string& path, const ValueMap& pieces) {
    for (const auto& [name, piece] : pieces) {
        // `at` throws if x is absent, so this must run after checkRecords has established that
        // each piece is an object with an x. The types checked here share the number 1 for x,
        // which is why the ground's enum serves them all.
        const int key = engine::toInt(piece.asMap().at(nameOf(GroundMapKeys::X)).asFloat());
        if (StageFormat::keyOf(name) != key)
            return breachAt(path + '/' + name, "must be named by its x, " + nameOf(key));
    }
    return {};
}

// `tag` is a default record that only supplies the names, rules and field types of the members;
// its values are not read. It is a local copy because membersOf needs something it can point into.
template <class Record>
Breach checkType(const ValueMap& file, Record tag) {
    const std::string name = nameOf(Record::Type);
    const auto found = file.find(name);
    // A stage may go without lifts, rails or atlantises. The other types must have their member,
    // even if it holds no records.
    if (found == file.end())
        return OneOf<Record, LiftData, RailData, AtlantisData> ? Breach() : missing(name);

    // The goal is a record itself, a sequence has one level of keys above its records, and a
    // matrix has two.
    const int depth = InSlot<Record> ? 0 : InSequence<Record> ? 1 : 2;
    if (auto breach = checkRecords(name, found->second, depth, StageFormat::membersOf(tag))) return breach;
    return OneOf<Record, GroundData, RockData, AtlantisData> ? checkKeys(name, found->second.asMap())
                                                             : Breach();
}

// Rails are looked up in the parsed stage by both keys. A lift in a file without the rail member
// therefore fails here, although that member is optional in itself.
Breach checkRails(const ObjectsData& stage) {
    for (const auto& [key, column] : stage.lifts) {
        for (const auto& [subKey, lift] : column) {
            if (findRecord(stage.rails, lift.railX, lift.railY)) continue;
            return breachAt(nameOf(LiftData::Type) + '/' + nameOf(key) + '/' + nameOf(subKey),
                            "must name a rail of member " + nameOf(RailData::Type));
        }
    }
    return {};
}

}  // namespace

Breach StageFileRules::findBreach(const ValueMap& file, const ObjectsData& stage) {
    if (const std::string id = nameOf(ObjectsMapKeys::StageID); !file.contains(id)) return missing(id);

    Breach breach;
    // The walk stops at the first type with a breach, and the assignment inside the lambda keeps
    // that breach for the return below.
    if (RecordTypes::any([&](auto tag) { return (breach = checkType(file, tag)).has_value(); }))
        return breach;

    // An empty object gets through checkType, so emptiness is tested separately.
    if (stage.switchers.empty()) return breachAt(nameOf(SwitcherData::Type), "must hold a switcher");
    if (stage.grounds.empty()) return breachAt(nameOf(GroundData::Type), "must hold a ground piece");
    return checkRails(stage);
}
