#pragma once

#include <filesystem>
#include <string>

#include "Classes/Game/Manager/StageRunState.h"
#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Counted.h"

// Runs one stage without drawing it, and tells its three delegates what to show.
//
// Its owner creates it, sets the delegates, calls initObjects once, and then forwards touches and
// calls update until the run reports one of its ends.
class DataManager : public engine::Counted, public StageRunState {
public:
    // The caller holds the one reference of what these return. A stage whose file is missing or
    // rejected is an error in the log, and runs empty.
    static DataManager* create(int stageID, _GameMode mode);
    static DataManager* createWithStage(ObjectsData stage, _GameMode mode);
    // The run as it stands, to be played on apart from this one. It has the same delegates.
    DataManager* clone() const;

    // Far above the largest course, so that a wrong file is refused at once rather than read for long.
    static constexpr std::size_t MaxStageFileBytes = 16 << 20;

    // The stage in a stage file; nothing, and an error naming the file, when there is none.
    static std::optional<ObjectsData> readStage(const std::filesystem::path& file);
    static std::optional<ObjectsData> parseStage(const std::string& text, const std::string& fileName);

    // Places the first screen and starts the walk-in.
    void initObjects();
    void update(float dt);
    void touchBegan();
    void touchEnded();

    // The view has finished showing this step. A report for another step than the running one is ignored.
    void updateSwitchingStatus(SwitchingMovieStatus step);
    void updateEndingStatus(EndingMovieStatus step);

    // The rest is the run's own work, shared with ObjectsLogic.

    // --- Loading and the end of the run: DataManager.cpp

    bool init(int newStageID, _GameMode newMode);
    bool loadData();
    bool initUserData();
    bool initPlayer();
    void initObjectsWithRails();
    void initObjectsWithWeight();
    void setFirstActionType(PlayerData& hero);
    float calcTotalDistance();

    void endGame(bool isCleared);
    void reachPlayerBoss();
    bool saveBestRecord();
    bool saveBossRecord();

    // --- The on-screen set: DataManagerStreaming.cpp

    const ObjectsData* getObjects() const { return getObjectsData(); }
    int getNextObject(ObjectsMapKeys type) const;
    void setNextObject(ObjectsMapKeys type, int key);
    int getLastObject(ObjectsMapKeys type) const;
    void setLastObject(ObjectsMapKeys type, int key);

    template <class Record>
    void setObject(const Record& record, std::same_as<int> auto... keys) {
        DataHandler::insert(*activeObjects, record, keys...);
        if (objectsDelegate) objectsDelegate->setObject(record);
    }
    // `record` may be the very entry that goes.
    template <class Record>
    void removeObject(const Record& record, std::same_as<int> auto... keys) {
        if (objectsDelegate) objectsDelegate->removeObject(record);
        DataHandler::erase(*activeObjects, record, keys...);
    }

    void checkAddObject(const BestRecord&, float limit);
    void checkRemoveObject(const BestRecord& marker, float x);
    void checkBestRecord(float dt);
    void checkNextSwitcher(float limit);

    // --- One step of play: DataManagerPlay.cpp

    void updateInGame(float dt);
    // True when that is the farthest yet.
    bool setScrolledValue(float value);
    bool checkCurrentActionType(PlayerData& hero);
    void updatePlayer(PlayerData& hero, const PlayerData& previous);
    // These two are true when the hero is dead.
    bool checkCollision(PlayerData& hero, const PlayerData& previous);
    bool checkGoBeyond(const PlayerData& hero, engine::Point& damage) const;

    // The hero has landed on a platform, or has been killed by it.
    void onObjectCollisionCallback(GroundData& ground, bool hasLanded);
    void onObjectCollisionCallback(BarData& bar, bool hasLanded);
    void onObjectCollisionCallback(ScaffoldData& scaffold, bool hasLanded);
    void onObjectCollisionCallback(BlockData& block, bool hasLanded);
    void onObjectCollisionCallback(RockData& rock, bool hasLanded);
    void onObjectCollisionCallback(ConveyorData& conveyor, bool hasLanded);
    void onObjectCollisionCallback(SliderData& slider, bool hasLanded);
    void onObjectCollisionCallback(LiftData& lift, bool hasLanded);
    // An enemy has killed him. Only a ghost reacts.
    void onObjectCollisionCallback(GhostData& ghost);
    void onObjectCollisionCallback(OneOf<TriangleData, SpikeData, BombData, FireData, MissileData> auto&) {}

    // --- Objects that move or react: DataManagerActions.cpp

    void checkObjectsAction(float dt);
    void checkRockAction(float dt);
    void checkConveyorAction(float dt);
    void checkLiftAction(float dt);
    void checkBombAction(float dt);
    void checkGhostAction(float dt);
    void checkFireAction(float dt);
    void checkMissileAction(float dt);
    void checkAtlantisAction(float dt);

    void resizeRock(RockData& rock, float dt);
    bool canConveyorMove(const ConveyorData& conveyor, float dt) const;
    void moveConveyor(ConveyorData& conveyor, float dt);
    void moveLift(LiftData& lift, float dt);
    void moveBomb(BombData& bomb, float dt);
    void driftGhost(GhostData& ghost, float dt);
    void turnGhost(GhostData& ring, float dt);
    void moveFire(FireData& fire, float dt);
    void moveMissile(MissileData& missile, float dt);

    // True when a spring has bounced the hero.
    bool checkSprings(PlayerData& hero);
    void expandSpring(SpringData& spring, PlayerData& hero);
    bool checkGoal(PlayerData& hero);

    // --- The walk-in, and what the movies share: DataManagerMovies.cpp

    void updateInMovie(float dt);
    void updateInStartingMovie(float dt);
    bool checkStartingMovieEnd(PlayerData& hero);
    bool checkCeilInMovie(PlayerData& hero);

    // --- The goal and the boss's door: DataManagerEnding.cpp

    bool checkEndingMovieBegin(PlayerData& hero);
    void updateInEndingMovie(float dt);
    void checkReplaceEndingStatus(PlayerData& hero);
    void updateInBossMovie(float dt);
    void checkReplaceBossStatus(PlayerData& hero);

    // --- Through the pipes: DataManagerSwitching.cpp

    bool checkSwitchingMovieBegin(PlayerData& hero);
    void updateInSwitchingMovie(float dt);
    void checkReplaceSwitchingStatus(PlayerData& hero);

    // Starts the run at the exit pipe of a switcher, counted from 0, in place of initObjects().
    void initObjects(int area);
    float calcScrolledWithArea(int area);
    void prepareSwitchingMovieFromMiddle(const SwitcherData& switcher, PlayerData& hero);
    void setScrolledDistanceImmedietely(PlayerData& hero, float x);

    // --- Reports, each skipped while its delegate is null: DataManagerReports.cpp

    void setPlayerPosition(const engine::Point& onScreen);
    void setPlayerPositionX(float onScreen);
    void updatePercentage(float percent);
    void showSwitchText();
    void setBossSkin(bool on);
    void showJumpEffect(const PlayerData& hero);
    void showFlyEffect(const PlayerData& hero);
    void startShakeRock(const RockData& rock);
    void endShakeRock(const RockData& rock);
    void hideGhost(const GhostData& ghost);
    void showGhost(const GhostData& ghost);
    void hideAtlantis(const AtlantisData& atlantis);

    // For debugging: what killed the hero.
    void setMurdererObject(ObjectsMapKeys type, int key, int subKey);
    engine::Rect getMurdererRect() const;
    void reportObjectsCollision();

private:
    int backgroundOf(const SwitcherData& switcher) const;
    // Whether a line that moves with the view, now at `line`, has passed `x` in this step.
    bool hasSweptOver(float line, float x, float dt) const {
        return line - StageMetrics::WalkSpeed * dt * scrollWeight <= x && x < line;
    }
    void reportProgress(float distance);

    // Moves the hero freely, and returns him as he was before.
    PlayerData advanceHero(float dt);
    void followHero(const PlayerData& hero);
    void streamObjects();
    void updateJumpingPlayer(PlayerData& hero, const PlayerData& previous);
    void updateFlyingPlayer(PlayerData& hero, const PlayerData& previous);
    void faceFrontOnPlatform();
    void boardCarrier();
    void loseRun();

    void beginMovie(MovieType type, PlayerData& hero, float x);
    template <class Status>
    void exchangeStatus(const char* movie, Status next) {
        logStatusChange(movie, movieStatus, static_cast<int>(next));
        movieStatus = static_cast<int>(next);
    }
    static void logStatusChange(const char* movie, int from, int to);
    bool acceptReport(int step);
    static void complainOfReport(int step);
    bool endApproach(PlayerData& hero, float x, void (*drop)(PlayerData&));
    void collideHarmlessly(PlayerData& hero, const PlayerData& previous);

    float goalX() const;
    bool endGoalApproach(PlayerData& hero);
    // These are false when the hero has died.
    bool approachGoal(float dt);
    bool landBeforeGoal(float dt);
    bool approachPipe(float dt);
    void runToGoal(float dt);
    void showHeroNearGoal(const PlayerData& previous, float dt);
    void walkToGoal(float dt);
    void beginGoalWalk(PlayerData& hero);

    void runToEntryPipe(float dt);
    void passUnderPipes(float dt);
    void walkOutOfPipe(float dt);
    void scrollToNextArea(float dt);
    void jumpOntoPipe(PlayerData& hero, const SwitcherData& switcher, float x);
    void riseFromPipe(PlayerData& hero, const SwitcherData& switcher, float x);
    void endSwitchingMovie();
};
