/*
 * Finds the box of an object from its identifier. The walk over RecordTypes matches the type id,
 * and the lookUp overload that fits that type's data set then fetches the record.
 */
#include "Classes/Game/Model/Utils/ObjectIdentifierModel.h"

#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Engine/Core/Log.h"

namespace {

template <class Record>
const Record* lookUp(const DataSequence<Record>& sequence, const ObjectIdentifier& identifier) {
    return findRecord(sequence, identifier.key);
}

template <class Record>
const Record* lookUp(const DataMatrix<Record>& matrix, const ObjectIdentifier& identifier) {
    return findRecord(matrix, identifier.key, identifier.subKey);
}

// A stage has a single goal, so the keys are ignored and the result is never null.
const GoalData* lookUp(const GoalData& goal, const ObjectIdentifier&) { return &goal; }

}  // namespace

engine::Rect ObjectsHandler::getRectWithIdentifier(const ObjectsData& objects,
                                                   const ObjectIdentifier& identifier) {
    engine::Rect rect;
    const bool isKnownType = RecordTypes::any([&](const auto& tag) {
        if (getObjectType(tag) != identifier.type) return false;
        // A missing record leaves `rect` as constructed and still ends the walk, so the assertion
        // below concerns unknown types alone.
        if (const auto* record = lookUp(getDataSet(objects, tag), identifier)) rect = getObjectRect(*record);
        return true;
    });
    ENGINE_ASSERT(isKnownType, "getRectWithIdentifier something is wrong...");
    return rect;
}
