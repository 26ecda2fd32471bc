#pragma once

#include "Classes/Game/Model/DataHandler.h"
#include "Classes/Game/Model/ObjectsData.h"
#include "Classes/Game/Model/Utils/ObjectIdentifierModel.h"

// What the generic code needs to know of a record type. A record whose value is not needed only
// selects the type.
class ObjectsHandler {
public:
    template <class Record>
    struct GetDataSet {
        using value = DataSet<Record>&;
    };

    template <class Record>
    static DataSet<Record>& getDataSet(ObjectsData& objects, const Record&) {
        return objects.dataSet<Record>();
    }
    template <class Record>
    static const DataSet<Record>& getDataSet(const ObjectsData& objects, const Record& tag) {
        return getDataSet(const_cast<ObjectsData&>(objects), tag);
    }

    template <class Record>
    static constexpr ObjectsMapKeys getObjectType(const Record&) {
        return Record::Type;
    }

    // The object's box where the stage placed it, however it has moved since.
    template <class Record>
    static engine::Rect getObjectRect(const Record& record) {
        const engine::Size size = DataHandler::getObjectsSize(record);
        const engine::Point anchor = DataHandler::getObjectsAnchor(record);
        return {record.position - engine::Point{anchor.x * size.width, anchor.y * size.height}, size};
    }
    static engine::Rect getObjectRect(const TriangleData& row);
    static engine::Rect getObjectRect(const GoalData& goal);
    static engine::Rect getObjectRect(const SwitcherData& switcher);

    // The empty rectangle when there is no such object.
    static engine::Rect getRectWithIdentifier(const ObjectsData& objects, const ObjectIdentifier& identifier);
};
