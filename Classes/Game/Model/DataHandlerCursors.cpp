#include "Classes/Game/Model/DataHandlerCursors.h"

#include "Classes/App/Services/PrivateUserDefault.h"

namespace {

// Null for a type that is no object's.
auto* cursorOf(auto& cursors, ObjectsMapKeys type) {
    switch (type) {
        using enum ObjectsMapKeys;
        case Ground: return &cursors.grounds;
        case Bar: return &cursors.bars;
        case Scaffold: return &cursors.scaffolds;
        case Block: return &cursors.blocks;
        case Rock: return &cursors.rocks;
        case Conveyor: return &cursors.conveyors;
        case Slider: return &cursors.sliders;
        case Lift: return &cursors.lifts;
        case Triangle: return &cursors.triangles;
        case Spike: return &cursors.spikes;
        case Bomb: return &cursors.bombs;
        case Ghost: return &cursors.ghosts;
        case Fire: return &cursors.fires;
        case Missile: return &cursors.missiles;
        case Spring: return &cursors.springs;
        case Goal: return &cursors.goal;
        case Switcher: return &cursors.switchers;
        case Rail: return &cursors.rails;
        case Atlantis: return &cursors.atlantises;
        default: return decltype(&cursors.goal){};
    }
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
    const bool isFarther = hero.positionX > PrivateUserDefault::getBestRecord(number);
    if (isFarther) PrivateUserDefault::setBestRecord(number, engine::toInt(hero.positionX));
    return isFarther;
}
