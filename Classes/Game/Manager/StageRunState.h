#pragma once

#include <memory>
#include <optional>

#include "Classes/Game/Manager/DMDelegate.h"
#include "Classes/Game/Manager/DMObjectsDelegate.h"
#include "Classes/Game/Manager/RunState.h"
#include "Classes/Game/Model/ObjectsData.h"
#include "Classes/Game/Model/UserObjectsData.h"
#include "Classes/Game/Model/Utils/ObjectIdentifierModel.h"

// The properties of a DataManager. They are plain values, so a run can be copied in mid-play.
class StageRunState : public RunState<DMDelegate, DMObjectsDelegate> {
public:
    int getStageID() const { return stageID; }
    void setStageID(int value) { stageID = value; }
    _GameMode getMode() const { return mode; }
    void setMode(_GameMode value) { mode = value; }

    float getMaxScrolled() const { return maxScrolled; }
    void setMaxScrolled(float value) { maxScrolled = value; }
    float getTotal() const { return total; }
    void setTotal(float value) { total = value; }
    int getTotalPercentage() const { return totalPercentage; }
    void setTotalPercentage(int value) { totalPercentage = value; }

    // These are null until they have been made.
    const ObjectsData* getObjectsData() const { return objectsData.get(); }
    void setObjectsData(ObjectsData value) { objectsData = std::make_shared<ObjectsData>(std::move(value)); }
    ObjectsData* getActiveObjects() { return activeObjects ? &*activeObjects : nullptr; }
    void setActiveObjects(const ObjectsData& value) { activeObjects = value; }
    UserObjectsData* getNextObjects() { return nextObjects ? &*nextObjects : nullptr; }
    void setNextObjects(const UserObjectsData& value) { nextObjects = value; }
    UserObjectsData* getLastObjects() { return lastObjects ? &*lastObjects : nullptr; }
    void setLastObjects(const UserObjectsData& value) { lastObjects = value; }
    ObjectIdentifier* getMurderer() { return murderer ? &*murderer : nullptr; }
    void setMurderer(const ObjectIdentifier& value) { murderer = value; }

protected:
    int stageID = 0;
    _GameMode mode = _GameMode::ModeNormal;

    float maxScrolled = 0;
    float total = 0;          // the distance that the progress meter counts
    int totalPercentage = 0;  // what the meter shows at the end of it

    std::shared_ptr<ObjectsData> objectsData;    // the whole stage, unchanged once it is set up
    std::optional<ObjectsData> activeObjects;    // copies of those on screen: only these ever move
    std::optional<UserObjectsData> nextObjects;  // the next of each type to come on
    std::optional<UserObjectsData> lastObjects;  // the last of each type to have left
    std::optional<ObjectIdentifier> murderer;
};
