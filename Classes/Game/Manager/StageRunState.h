#pragma once

#include <memory>
#include <optional>

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Classes/Game/Manager/DMDelegate.h"
#include "Classes/Game/Manager/DMObjectsDelegate.h"
#include "Classes/Game/Manager/MovieStatus.h"
#include "Classes/Game/Model/ObjectsData.h"
#include "Classes/Game/Model/PlayerData.h"
#include "Classes/Game/Model/UserObjectsData.h"
#include "Classes/Game/Model/Utils/ObjectIdentifierModel.h"

// The properties of a DataManager. They are plain values, so a run can be copied in mid-play.
class StageRunState {
public:
    // The observers are not owned, and any may be null.
    DMDelegate* getDelegate() const { return delegate; }
    void setDelegate(DMDelegate* value) { delegate = value; }
    DMObjectsDelegate* getObjectsDelegate() const { return objectsDelegate; }
    void setObjectsDelegate(DMObjectsDelegate* value) { objectsDelegate = value; }
    DMBackDelegate* getBackDelegate() const { return backDelegate; }
    void setBackDelegate(DMBackDelegate* value) { backDelegate = value; }

    int getStageID() const { return stageID; }
    void setStageID(int value) { stageID = value; }
    _GameMode getMode() const { return mode; }
    void setMode(_GameMode value) { mode = value; }
    engine::Size getWinSize() const { return winSize; }
    void setWinSize(engine::Size value) { winSize = value; }

    float getScrolled() const { return scrolled; }
    void setScrolled(float value) { scrolled = value; }
    float getMaxScrolled() const { return maxScrolled; }
    void setMaxScrolled(float value) { maxScrolled = value; }
    float getScrollWeight() const { return scrollWeight; }
    void setScrollWeight(float value) { scrollWeight = value; }
    float getTotal() const { return total; }
    void setTotal(float value) { total = value; }
    int getTotalPercentage() const { return totalPercentage; }
    void setTotalPercentage(int value) { totalPercentage = value; }
    int getUpdateCount() const { return updateCount; }
    void setUpdateCount(int value) { updateCount = value; }

    bool getIsTouchEnabled() const { return isTouchEnabled; }
    void setIsTouchEnabled(bool value) { isTouchEnabled = value; }
    bool getIsInMovie() const { return isInMovie; }
    void setIsInMovie(bool value) { isInMovie = value; }
    MovieType getMovieType() const { return movieType; }
    void setMovieType(MovieType value) { movieType = value; }
    int getMovieStatus() const { return movieStatus; }
    void setMovieStatus(int value) { movieStatus = value; }
    float getTimer() const { return timer; }
    void setTimer(float value) { timer = value; }

    // These are null until they have been made.
    const ObjectsData* getObjectsData() const { return objectsData.get(); }
    void setObjectsData(ObjectsData value) { objectsData = std::make_shared<ObjectsData>(std::move(value)); }
    PlayerData* getPlayer() { return player ? &*player : nullptr; }
    void setPlayer(const PlayerData& value) { player = value; }
    ObjectsData* getActiveObjects() { return activeObjects ? &*activeObjects : nullptr; }
    void setActiveObjects(const ObjectsData& value) { activeObjects = value; }
    UserObjectsData* getNextObjects() { return nextObjects ? &*nextObjects : nullptr; }
    void setNextObjects(const UserObjectsData& value) { nextObjects = value; }
    UserObjectsData* getLastObjects() { return lastObjects ? &*lastObjects : nullptr; }
    void setLastObjects(const UserObjectsData& value) { lastObjects = value; }
    ObjectIdentifier* getMurderer() { return murderer ? &*murderer : nullptr; }
    void setMurderer(const ObjectIdentifier& value) { murderer = value; }

protected:
    DMDelegate* delegate = nullptr;
    DMObjectsDelegate* objectsDelegate = nullptr;
    DMBackDelegate* backDelegate = nullptr;

    int stageID = 0;
    _GameMode mode = _GameMode::ModeNormal;
    engine::Size winSize;

    float scrolled = 0;  // the stage x of the screen's left edge
    float maxScrolled = 0;
    float scrollWeight = 0;   // the pace of everything that moves; 1 in play
    float total = 0;          // the distance that the progress meter counts
    int totalPercentage = 0;  // what the meter shows at the end of it
    int updateCount = 0;      // updates of play since the last streaming

    bool isTouchEnabled = false;
    bool isInMovie = false;
    MovieType movieType = MovieType::Starting;
    int movieStatus = 0;  // a value of that movie's own status enum
    float timer = 0;      // seconds since the goal walk began

    std::shared_ptr<ObjectsData> objectsData;  // the whole stage, unchanged once it is set up
    std::optional<PlayerData> player;
    std::optional<ObjectsData> activeObjects;    // copies of those on screen: only these ever move
    std::optional<UserObjectsData> nextObjects;  // the next of each type to come on
    std::optional<UserObjectsData> lastObjects;  // the last of each type to have left
    std::optional<ObjectIdentifier> murderer;
};
