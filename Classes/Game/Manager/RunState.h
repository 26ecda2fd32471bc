#pragma once

#include <optional>

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Classes/Game/Manager/MovieStatus.h"
#include "Classes/Game/Manager/PlayerCodes.h"
#include "Classes/Game/Model/PlayerData.h"

// What a stage run and a battle have in common: the hero, the scroll, the movie that is running, and the
// reports of these to the view.
template <class Delegate, class ObjectsDelegate>
class RunState {
public:
    // The observers are not owned, and any may be null.
    Delegate* getDelegate() const { return delegate; }
    void setDelegate(Delegate* value) { delegate = value; }
    ObjectsDelegate* getObjectsDelegate() const { return objectsDelegate; }
    void setObjectsDelegate(ObjectsDelegate* value) { objectsDelegate = value; }
    DMBackDelegate* getBackDelegate() const { return backDelegate; }
    void setBackDelegate(DMBackDelegate* value) { backDelegate = value; }

    engine::Size getWinSize() const { return winSize; }
    void setWinSize(engine::Size value) { winSize = value; }
    float getScrolled() const { return scrolled; }
    void setScrolled(float value) { scrolled = value; }
    float getScrollWeight() const { return scrollWeight; }
    void setScrollWeight(float value) { scrollWeight = value; }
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

    // Null until he has been made.
    PlayerData* getPlayer() { return player ? &*player : nullptr; }
    void setPlayer(const PlayerData& value) { player = value; }

    // --- Reports, each skipped while its delegate is null.

    void animatePlayer(PlayerAnimation animation) {
        if (delegate) delegate->animatePlayer(animation);
    }
    void movePlayer(PlayerMovie movie) {
        if (delegate) delegate->movePlayer(movie);
    }
    void setPlayerPositionY(float y) {
        if (delegate) delegate->setPlayerPositionY(y);
    }
    void showDamageEffect(const engine::Point& inStage) {
        if (delegate) delegate->showDamageEffect(toScreen(inStage));
    }
    void reportStartEndingMovie() {
        if (delegate) delegate->onReportStartEndingMovie();
    }
    void showDarkLayer(const engine::Point& inStage) {
        if (delegate) delegate->showDarkLayer(toScreen(inStage));
    }
    void updateDarkLayer(float dt) {
        if (delegate) delegate->updateDarkLayer(dt);
    }
    void scrollObjects() {
        if (objectsDelegate) objectsDelegate->scrollObjects(scrolled);
    }
    void updateBackground(float dt) {
        if (backDelegate) backDelegate->update(dt, scrollWeight);
    }

protected:
    static constexpr int BossBackground = 5;  // of a boss stage and of its battle

    engine::Point toScreen(engine::Point inStage) const { return {inStage.x - scrolled, inStage.y}; }

    void reportEnd(bool isCleared) {
        if (!delegate) return;
        if (isCleared) {
            delegate->reachPlayerGoal();
        } else {
            delegate->killPlayer();
        }
    }

    // Counts an update, and is true on those that stream objects.
    bool isStreamingDue() {
        constexpr int StreamingPeriod = 5;
        updateCount = (updateCount + 1) % StreamingPeriod;
        return updateCount == 0;
    }

    Delegate* delegate = nullptr;
    ObjectsDelegate* objectsDelegate = nullptr;
    DMBackDelegate* backDelegate = nullptr;

    engine::Size winSize;
    float scrolled = 0;      // the stage x of the screen's left edge
    float scrollWeight = 0;  // the pace of everything that moves; 1 in play
    int updateCount = 0;     // updates since the last streaming

    bool isTouchEnabled = false;
    bool isInMovie = false;
    MovieType movieType = MovieType::Starting;
    int movieStatus = 0;  // a value of that movie's own status enum
    float timer = 0;      // seconds spent in a timed step of the ending

    std::optional<PlayerData> player;
};
