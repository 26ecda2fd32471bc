/*
 * Moves objects between the stage, which holds them all in key order, and the on-screen set. The
 * run keeps two marks per type: the key of the next object to come and the key of the last to
 * leave. Adding pushes the first mark right, taking off sets the second, and reviving pulls the
 * second back left. Since the marks carry over from call to call, each walk starts where the
 * earlier ones ended instead of at the start of the stage.
 */
#include <algorithm>

#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Engine/Core/Numbers.h"

using engine::toInt;

namespace {

constexpr int None = UserObjectsData::None;

template <class Record>
using Column = SortedMap<Record>;

// --- Bringing on

void bringOn(DataManager& run, int key, const InSequence auto& record) { run.setObject(record, key); }

template <class Record>
void bringOn(DataManager& run, int key, const Column<Record>& column) {
    for (const auto& [subKey, record] : column) run.setObject(record, key, subKey);
}

// A negative key is never due, so a type with nothing left to come costs one comparison.
bool isDue(int next, float limit) { return next >= 0 && next < limit; }

// Brings on the entries from the mark up to, but not including, the limit, and moves the mark to
// the first one left over. With keys 100, 250 and 400, the mark at 100 and a limit of 300, the
// first two come on and the mark becomes 400. The next call then does nothing until the limit
// passes 400.
template <class Entry>
bool add(DataManager& run, const SortedMap<Entry>& set, ObjectsMapKeys type, float limit) {
    const int next = run.getNextObject(type);
    if (!isDue(next, limit)) return false;

    const auto first = set.lower_bound(next);
    auto entry = first;
    for (; entry != set.end() && entry->first < limit; ++entry) bringOn(run, entry->first, entry->second);
    run.setNextObject(type, entry == set.end() ? None : entry->first);
    return entry != first;
}

// There is a single goal, so its mark is cleared once it is due and it cannot come on twice.
bool add(DataManager& run, const GoalData& goal, ObjectsMapKeys type, float limit) {
    if (!isDue(run.getNextObject(type), limit)) return false;
    run.setNextObject(type, None);
    run.setObject(goal);
    return true;
}

// --- Taking off

template <class Record>
bool isOutOfSight(const Record& record, int key, float offset) {
    const float width = DataHandler::getObjectsSize(record).width;
    float rightEdge = 0;
    // Floor pieces are measured from their left edge and carriers from where they are now. For the
    // rest the key is the anchor's x: at key 500, 40 wide and anchored in the middle, the right
    // edge is 520. An offset of -650 puts that at -130, which is past the slack, so the object
    // goes.
    if constexpr (InSequence<Record>) {
        rightEdge = record.position.x + width;
    } else if constexpr (Carrier<Record>) {
        rightEdge = record.currentX + width;
    } else {
        rightEdge = key + width * (1 - DataHandler::getObjectsAnchor(record).x);
    }
    constexpr int Slack = 100;
    return toInt(rightEdge + offset) < -Slack;
}

// A switcher goes as soon as its exit pipe has left the screen.
bool isOutOfSight(const SwitcherData&, int key, float offset) {
    return static_cast<double>(key) + SwitcherData::PipeDistance + PipeData::BodySize.width + offset < 0;
}

// Looks at the leftmost piece only, so several pieces that are due to go leave over several calls.
template <InSequence Record>
void removeFirst(DataManager& run, const DataSequence<Record>& sequence, float offset) {
    if (sequence.empty()) return;
    const auto& [key, record] = *sequence.begin();
    if (!isOutOfSight(record, key, offset)) return;
    // The key is a reference into the set, so it is noted before the record is taken out.
    run.setLastObject(Record::Type, key);
    run.removeObject(record, key);
}

template <class Record>
void removeFirst(DataManager& run, const DataMatrix<Record>& matrix, float offset) {
    if (matrix.empty()) return;
    const auto& [key, column] = *matrix.begin();
    for (const auto& [subKey, record] : column) {
        if (!isOutOfSight(record, key, offset)) continue;
        run.setLastObject(Record::Type, key);
        // Returning here keeps the loop from stepping on through a column that has just lost a
        // record.
        return run.removeObject(record, key, subKey);
    }
}

// --- Bringing back

template <class Record>
void bringBack(DataManager& run, const Record& record, auto... keys) {
    // Part of a column, or a piece that overlaps others, may never have left, and must not be set
    // a second time.
    const bool isOnScreen = findRecord(run.getActiveObjects()->dataSet<Record>(), keys...);
    if (!isOnScreen) run.setObject(record, keys...);
}

float rightEdgeOf(const auto& record) { return ObjectsHandler::getObjectRect(record).maxX(); }

template <class Record>
float rightEdgeOf(int key, const Column<Record>& column) {
    // Starting from the key gives an empty column an edge too.
    float edge = key;
    for (const auto& [subKey, record] : column) edge = std::max(edge, rightEdgeOf(record));
    return edge;
}

// Walks left from the last piece to leave, until one ends at or before the limit; that one becomes
// the new mark. Take pieces 0 to 100, 100 to 200 and 200 to 300, with the mark at 100 and a limit
// of 150. The third ends beyond the reach of 200 and is passed over, the second comes back, and
// the mark becomes 0.
template <InSequence Record>
void revive(DataManager& run, const DataSequence<Record>& sequence, float limit) {
    const int last = run.getLastObject(Record::Type);
    const Record* lastToLeave = last >= 0 ? findRecord(sequence, last) : nullptr;
    if (!lastToLeave) return;
    const float reach = rightEdgeOf(*lastToLeave);
    if (limit >= reach) return;

    // Pieces can overlap, so one that starts after the last to leave may still end before it.
    auto entry = std::reverse_iterator(sequence.upper_bound(std::max(last, toInt(reach))));
    for (; entry != sequence.rend() && rightEdgeOf(entry->second) > limit; ++entry) {
        if (rightEdgeOf(entry->second) <= reach) bringBack(run, entry->second, entry->first);
    }
    run.setLastObject(Record::Type, entry == sequence.rend() ? None : entry->first);
}

template <class Record>
void revive(DataManager& run, const DataMatrix<Record>& matrix, float limit) {
    const int last = run.getLastObject(Record::Type);
    if (last <= 0) return;

    // The marked column is included, as only some of its records may have left. With the mark at
    // 300, a limit of 200 and an earlier column that ends at 140, column 300 comes back and the
    // earlier one becomes the mark.
    auto column = std::reverse_iterator(matrix.upper_bound(last));
    for (; column != matrix.rend() && rightEdgeOf(column->first, column->second) > limit; ++column) {
        for (const auto& [subKey, record] : column->second) bringBack(run, record, column->first, subKey);
    }
    run.setLastObject(Record::Type, column == matrix.rend() ? None : column->first);
}

}  // namespace

void ObjectsLogic::checkAddObjects(DataManager* run, float limit) {
    checkAddObjects(run, *run->getObjects(), limit);
}

void ObjectsLogic::checkAddObjects(DataManager* run, const ObjectsData& stage, float limit) {
    RecordTypes::forEach([&]<class Record>(const Record& tag) {
        if (!OneOf<Record, SwitcherData>)
            add(*run, ObjectsHandler::getDataSet(stage, tag), Record::Type, limit);
    });
    // The best-reach marker is not one of the record types, so the run handles it itself.
    run->checkAddObject(stage.bestRecord, limit);
}

bool ObjectsLogic::checkAddSwitchers(DataManager* run, float limit) {
    return checkAddSwitchers(run, *run->getObjects(), limit);
}

bool ObjectsLogic::checkAddSwitchers(DataManager* run, const ObjectsData& stage, float limit) {
    return add(*run, stage.switchers, SwitcherData::Type, limit);
}

void ObjectsLogic::checkRemoveObjects(DataManager* run, float offset) {
    checkRemoveObjects(run, *run->getActiveObjects(), offset);
}

void ObjectsLogic::checkRemoveObjects(DataManager* run, const ObjectsData& onScreen, float offset) {
    RecordTypes::forEach([&]<class Record>(const Record& tag) {
        // Settled at compile time, because the goal is a lone record and removeFirst takes only
        // sequences and matrices.
        if constexpr (!OneOf<Record, GoalData>)
            removeFirst(*run, ObjectsHandler::getDataSet(onScreen, tag), offset);
    });
    run->checkRemoveObject(onScreen.bestRecord, offset);
}

void ObjectsLogic::checkReviveObjects(DataManager* run, float limit) {
    checkReviveObjects(run, *run->getObjects(), limit);
}

void ObjectsLogic::checkReviveObjects(DataManager* run, const ObjectsData& stage, float limit) {
    RecordTypes::forEach([&]<class Record>(const Record& tag) {
        // Lifts, missiles and switchers that have left stay gone when the hero walks back, and the
        // goal never leaves.
        if constexpr (!OneOf<Record, LiftData, MissileData, GoalData, SwitcherData>)
            revive(*run, ObjectsHandler::getDataSet(stage, tag), limit);
    });
}
