/*
 * Runs one attempt at a stage: it loads the stage, sets up the hero and the streaming marks, and
 * passes touches and the end of the run on to the hero's physics and the delegate. init must come
 * first, as it fills the optionals that the other methods dereference without a test. initObjects
 * then puts the first screen in place and starts the opening movie. From there update chooses
 * between movie and game, and a run ends through endGame or reachPlayerBoss, both of which save
 * the reach before they report.
 */
#include "Classes/Game/Manager/DataManager.h"

#include <algorithm>

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

DataManager* DataManager::create(int stageID, _GameMode mode) {
    return engine::makeOwned<DataManager>(stageID, mode);
}

DataManager* DataManager::createWithStage(ObjectsData stage, _GameMode mode) {
    return engine::construct<DataManager>([&](DataManager& run) {
        // The stage is set before init, so loadData finds it there and reads no file.
        run.setObjectsData(std::move(stage));
        return run.init(run.objectsData->stageID, mode);
    });
}

DataManager* DataManager::clone() const {
    return engine::construct<DataManager>([this](StageRunState& copy) {
        // Assigns only the StageRunState part and does not call init, so the copy goes on from
        // this run's state instead of starting over.
        copy = *this;
        return true;
    });
}

std::optional<ObjectsData> DataManager::readStage(const std::filesystem::path& file) {
    const auto text = engine::Files::readRequired(file, MaxStageFileBytes);
    return text ? parseStage(*text, file) : std::nullopt;
}

std::optional<ObjectsData> DataManager::parseStage(const std::string& text, const std::string& fileName) {
    const engine::Value file = JSONUtils::getInstance()->valueFromString(text);
    if (file.kind() != engine::Value::Kind::Map) {
        LOG_ERROR("%s is not a JSON object", fileName.c_str());
        return std::nullopt;
    }
    ObjectsData stage;
    DataHandler::convertMapToObjectsData(file.asMap(), stage);
    // A stage needs at least one ground piece; without any, the result is the same as for text
    // that is not a JSON object.
    if (stage.grounds.empty()) {
        LOG_ERROR("%s is not a valid stage", fileName.c_str());
        return std::nullopt;
    }
    return stage;
}

bool DataManager::init(int newStageID, _GameMode newMode) {
    stageID = newStageID;
    mode = newMode;
    scrollWeight = 1;
    winSize = engine::windowSize();
    isTouchEnabled = true;

    // The order matters: the marks are taken from the loaded stage, and the lifts need its rails.
    loadData();
    initUserData();
    initObjectsWithRails();
    return true;
}

bool DataManager::loadData() {
    if (objectsData) return false;
    const auto file = engine::Files::require(engine::format("STAGE_%d.txt", stageID));
    auto stage = file ? readStage(*file) : std::nullopt;
    // A stage that cannot be read becomes an empty one, so objectsData holds a value afterwards
    // and init still succeeds.
    setObjectsData(std::move(stage).value_or(ObjectsData()));
    return true;
}

bool DataManager::initUserData() {
    if (!objectsData) return false;
    // The marks for what is to come are filled from the stage, while those for what has left start
    // without it, as nothing has left yet.
    DataHandler::initObjectsData(*objectsData, nextObjects.emplace(stageID, mode));
    DataHandler::setBestRecord(*nextObjects);
    DataHandler::initObjectsData(lastObjects.emplace(stageID, mode));
    activeObjects.emplace(stageID);
    initPlayer();
    return true;
}

// Creates the hero once; a further call returns false and leaves him as he is.
bool DataManager::initPlayer() { return !player && PlayerLogic::initPlayer(player.emplace()); }

void DataManager::initObjectsWithRails() {
    forEachRecord(objectsData->lifts, [&](LiftData& lift) {
        // A lift names its rail by the rail's two keys. One whose rail is not found is left as it
        // was loaded.
        const RailData* rail = findRecord(objectsData->rails, lift.railX, lift.railY);
        if (rail) DataHandler::initBufferDataWithRail(lift, *rail);
    });
}

void DataManager::initObjectsWithWeight() {
    // At normal speed the data already fits. init sets the weight to 1, so this has an effect only
    // if the weight is changed between the two calls.
    if (scrollWeight == 1) return;
    const auto retime = [&](auto& enemy) { DataHandler::initBufferDataWithWeight(enemy, scrollWeight); };
    forEachRecord(objectsData->bombs, [&](BombData& bomb) {
        if (bomb.isJumping) retime(bomb);
    });
    forEachRecord(objectsData->ghosts, retime);
    forEachRecord(objectsData->missiles, retime);
}

void DataManager::initObjects() {
    // The skin applies to views made from now on, so it has to be set before the first objects are
    // added.
    if (objectsData->hasBoss) setBossSkin(true);
    calcTotalDistance();  // first, or a best-reach marker on the first screen would be left out
    ObjectsLogic::checkAddObjects(this, StageMetrics::StreamingReach);
    setFirstActionType(*player);

    // Walking is set before the movie starts, so he crosses the screen on the level instead of
    // falling.
    PlayerLogic::initPlayerPositionX(*player);
    PlayerLogic::setPlayerWalk(*player);
    setPlayerPositionX(player->positionX);
    isInMovie = true;
    movieType = MovieType::Starting;
}

void DataManager::setFirstActionType(PlayerData& hero) {
    const auto& switchers = objectsData->switchers;
    // The leftmost switcher decides how the run starts. A stage without switchers starts with the
    // defaults of SwitcherData.
    const SwitcherData first = switchers.empty() ? SwitcherData() : switchers.begin()->second;
    hero.actionType = first.actionType;
    if (delegate) delegate->initBackGrounds(backgroundOf(first));
}

int DataManager::backgroundOf(const SwitcherData& switcher) const {
    return objectsData->hasBoss ? BossBackground : switcher.backgroundType;
}

// Measures the walk from the hero's place on the screen to the goal, if that lies beyond the first
// screen, or else to the end of the last ground piece. With no such goal and a last piece at 3000
// that is 500 wide, the far end is 3500. It is never less than the window's width.
float DataManager::calcTotalDistance() {
    float farEnd = winSize.width;
    if (objectsData->goal.position.x > farEnd) {
        farEnd = objectsData->goal.position.x;
    } else if (!objectsData->grounds.empty()) {
        const GroundData& last = objectsData->grounds.rbegin()->second;
        farEnd = std::max(farEnd, last.position.x + last.size.width);
    }
    constexpr int PercentageAtDoor = 97;  // the battle is the rest
    totalPercentage = objectsData->hasBoss ? PercentageAtDoor : 100;
    total = farEnd - StageMetrics::HeroScreenX;
    return total;
}

void DataManager::update(float dt) {
    if (isInMovie) {
        updateInMovie(dt);
    } else {
        updateInGame(dt);
    }
}

void DataManager::touchBegan() {
    if (!isTouchEnabled) return;
    PlayerData& hero = *player;
    switch (hero.actionType) {
        case ActionType::SingleJump:
            // A single jump is ignored while he is in the air; repeated jumps have no such test
            // and restart the climb on each touch.
            if (!PlayerLogic::canPlayerJump(hero)) return;
            PlayerLogic::setPlayerJump(hero);
            return animatePlayer(PlayerAnimation::Jump);
        case ActionType::RepeatedJump:
            PlayerLogic::setPlayerJump(hero);
            animatePlayer(PlayerAnimation::Jump);
            return showJumpEffect(hero);
        case ActionType::Fly: PlayerLogic::setPlayerFly(hero); return animatePlayer(PlayerAnimation::Fly);
    }
}

void DataManager::touchEnded() {
    // Landing clears isFlying, so a finger lifted after he has touched down does not put him back
    // in the air.
    if (!isTouchEnabled || player->actionType != ActionType::Fly || !player->isFlying) return;
    PlayerLogic::setPlayerFall(*player);
    animatePlayer(PlayerAnimation::Fall);
}

void DataManager::loseRun() {
    // Touches are shut off first, so none can move the hero once the loss is being reported.
    isTouchEnabled = false;
    endGame(false);
}

void DataManager::endGame(bool isCleared) {
    saveBestRecord();
    reportEnd(isCleared);
}

void DataManager::reachPlayerBoss() {
    saveBossRecord();
    if (delegate) delegate->reachPlayerBoss();
}

bool DataManager::saveBestRecord() { return DataHandler::saveBestRecord(*nextObjects, *player); }

// Counts the reach as one window further than the hero has come, so at 5000 with a window 500 wide
// it saves 5500. The shift is made on a copy, and the hero himself stays where he is.
bool DataManager::saveBossRecord() {
    PlayerData beyondTheDoor = *player;
    beyondTheDoor.positionX += winSize.width;
    return DataHandler::saveBestRecord(*nextObjects, beyondTheDoor);
}
