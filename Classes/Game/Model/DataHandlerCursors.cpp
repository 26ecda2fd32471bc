/*
 * Fills, reads and writes a set of cursors, one int for each record type, that mark where in that
 * type's data set to go on. One lookup by type serves both the getter and the setter. The ways to
 * start the cursors differ only in the key they compute: the first one, the first that counts from
 * `x` on, or None. The best record is looked up separately, under a number made from stage and
 * mode.
 */
#include "Classes/Game/Model/DataHandlerCursors.h"

#include "Classes/App/Services/PrivateUserDefault.h"

namespace {

// Null for a type that is no object's.
auto* cursorOf(auto& cursors, ObjectsMapKeys type) {
    // Follows the constness of `cursors`, so the getter receives a const int* and the setter an
    // int*.
    decltype(&cursors.goal) found = nullptr;
    RecordTypes::any([&]<class Record>(const Record& tag) {
        if (ObjectsHandler::getObjectType(tag) == type) found = &cursors.template cursor<Record>();
        return found != nullptr;
    });
    return found;
}

bool setEveryCursor(UserObjectsData& cursors, auto keyFor) {
    RecordTypes::forEach([&](const auto& tag) {
        DataHandler::setUserObject(cursors, ObjectsHandler::getObjectType(tag), keyFor(tag));
    });
    return true;
}

}  // namespace

int DataHandler::getUserObject(const UserObjectsData& cursors, ObjectsMapKeys type) {
    const int* cursor = cursorOf(cursors, type);
    return cursor ? *cursor : 0;
}

void DataHandler::setUserObject(UserObjectsData& cursors, ObjectsMapKeys type, int key) {
    if (int* cursor = cursorOf(cursors, type)) *cursor = key;
}

bool DataHandler::initObjectsData(const ObjectsData& stage, UserObjectsData& next) {
    return setEveryCursor(
        next, [&](const auto& tag) { return getFirstKey(ObjectsHandler::getDataSet(stage, tag)); });
}

bool DataHandler::initObjectsDataFromMiddle(const ObjectsData& stage, UserObjectsData& next, int x) {
    return setEveryCursor(
        next, [&](const auto& tag) { return getMinKey(ObjectsHandler::getDataSet(stage, tag), x); });
}

bool DataHandler::initObjectsData(UserObjectsData& last) {
    return setEveryCursor(last, [](const auto&) { return UserObjectsData::None; });
}

void DataHandler::setBestRecord(UserObjectsData& next) {
    next.bestRecord = PrivateUserDefault::getBestRecord(recordNumber(next.stageID, next.mode));
}

bool DataHandler::saveBestRecord(const UserObjectsData& next, const PlayerData& hero) {
    const int number = recordNumber(next.stageID, next.mode);
    // Strictly farther: a run that ends exactly on the stored distance writes nothing and returns
    // false.
    const bool isFarther = hero.positionX > PrivateUserDefault::getBestRecord(number);
    if (isFarther) PrivateUserDefault::setBestRecord(number, engine::toInt(hero.positionX));
    return isFarther;
}
