/*
 * Drives a battle one update at a time, as an entrance movie, a fight or an ending movie, and
 * hands the parts that differ between bosses to their own logic by bossID. In the entrance and the
 * fight, an update moves the hero freely, corrects him by collisions, lets the boss act, and then
 * picks his animation by comparing him with his copy from before the move. The boss's hit points
 * reaching 0 switch the fight to the ending. That runs on a timer at first, and then on reports
 * that come in through updateEndingStatus.
 */
#include "Classes/Game/Boss/Manager/BossManager.h"

#include "Classes/Game/Boss/Manager/BossDahamLogic.h"
#include "Classes/Game/Boss/Manager/BossFrappiLogic.h"
#include "Classes/Game/Boss/Manager/BossJacofLogic.h"
#include "Classes/Game/Boss/Manager/BossLogic.h"
#include "Classes/Game/Boss/Manager/ObjectsDahamLogic.h"
#include "Classes/Game/Boss/Manager/ObjectsFrappiLogic.h"
#include "Classes/Game/Boss/Manager/ObjectsJacofLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"

BossManager* BossManager::create(int bossId, float fieldWidth) {
    return engine::makeOwned<BossManager>(bossId, fieldWidth);
}

bool BossManager::init(int bossId, float fieldWidth) {
    bossID = bossId;
    scrollWeight = 1;
    // The size has to be set before initData, which lays out the battle with it.
    winSize = {fieldWidth, engine::windowSize().height};
    isTouchEnabled = true;
    initData(bossId);
    initUserData();
    return true;
}

bool BossManager::initData(int bossId) {
    DataHandler::initObjectData(battleData.emplace(bossId), bossId, winSize);
    // The flag starts as the battle's own setting and can be cleared later by stopScroll, so it is
    // kept apart from the data.
    needScroll = battleData->isScrolling;
    return true;
}

// A player who is already there is kept as he is; only a missing one is made.
bool BossManager::initUserData() { return player || PlayerLogic::initPlayer(player.emplace()); }

void BossManager::initObjects() {
    initBackGrounds();
    BossLogic::attachObjects(this);
    isInMovie = true;
    movieType = MovieType::Starting;
}

void BossManager::initBackGrounds() {
    if (delegate) delegate->initBackGrounds(BossBackground);
}

void BossManager::touchBegan() {
    if (!isTouchEnabled || !PlayerLogic::canPlayerJump(*player)) return;
    PlayerLogic::setPlayerJump(*player);
    animatePlayer(PlayerAnimation::Jump);
}

void BossManager::update(float dt) {
    if (isInMovie) {
        updateInMovie(dt);
    } else {
        updateInGame(dt);
    }
}

void BossManager::updateInMovie(float dt) {
    if (!player) return;
    switch (movieType) {
        case MovieType::Starting: return updateInStartingMovie(dt);
        case MovieType::Ending: return updateInEndingMovie(dt);
        default: return updateInGame(dt);
    }
}

void BossManager::updateInStartingMovie(float dt) {
    const PlayerData previous = advanceHero(dt);
    // The result is not used here, so a hit during the entrance does not end the game.
    checkCollision(*player, previous);
    if (needScroll) scrollObjects();
    checkObjectsActionInStartingMovie(dt);
    updatePlayer(*player, previous);
    if (needScroll) updateBackground(dt);
}

void BossManager::updateInGame(float dt) {
    const PlayerData previous = advanceHero(dt);
    // The boss acts later in the update, so its defeat is noticed here in the next one. That
    // update still runs to its end as part of the fight, and the one after it goes to the ending
    // movie.
    checkEndingMovieBegin(battleData->bossData);
    const bool isKilled = checkCollision(*player, previous);
    if (needScroll) scrollObjects();
    checkObjectsAction(dt);
    updatePlayer(*player, previous);
    if (needScroll) updateBackground(dt);
    // A kill is acted on last, so the objects, the hero's height and the background are all up to
    // date when the end is reported.
    if (!isKilled) return;
    isTouchEnabled = false;
    endGame(false);
}

PlayerData BossManager::advanceHero(float dt) {
    const PlayerData previous = *player;
    PlayerLogic::updatePlayerWithoutCollision(*player, dt, scrollWeight);
    if (!needScroll) {
        // Without scrolling the hero keeps his x and moves only up and down. scrolled then keeps
        // its last value, and no objects are streamed.
        player->positionX = previous.positionX;
        return previous;
    }
    scrolled = player->positionX - StageMetrics::HeroScreenX;
    if (isStreamingDue()) {
        checkRemoveObjects(scrolled);
        checkAddObjects(scrolled + StageMetrics::StreamingReach);
    }
    return previous;
}

void BossManager::checkRemoveObjects(float limit) {
    if (bossID == BossId::Frappi) ObjectsFrappiLogic::checkRemoveObjects(this, limit);
}

void BossManager::checkAddObjects(float limit) {
    if (bossID == BossId::Frappi) ObjectsFrappiLogic::checkAddObjects(this, limit);
}

void BossManager::stopScroll() {
    needScroll = false;
    if (player->isWalking) animatePlayer(PlayerAnimation::Stay);
}

bool BossManager::checkCollision(PlayerData& hero, const PlayerData& previous) {
    // The flags are cleared each time and must be earned again from an object or the floor. A hero
    // who walks off an edge thus loses isWalking, which updatePlayer takes as the start of a drop.
    hero.isWalking = hero.isDead = hero.isHeadBumped = false;
    engine::Point damage;
    const bool isKilled = checkCollisionWithObjects(hero, previous, damage);
    checkCollisionWithFloor(hero);
    if (hero.isHeadBumped && delegate) delegate->boundPlayer();
    if (isKilled) showDamageEffect(damage);
    return isKilled;
}

bool BossManager::checkCollisionWithObjects(PlayerData& hero, const PlayerData& previous,
                                            engine::Point& damage) {
    switch (bossID) {
        case BossId::Jacof: return ObjectsJacofLogic::checkCollision(this, hero, previous, damage);
        case BossId::Daham: return ObjectsDahamLogic::checkCollision(this, hero, previous, damage);
        case BossId::Frappi:
            // Once scrolling has stopped, objects no longer touch the hero and only the floor
            // holds him.
            return needScroll && ObjectsFrappiLogic::checkCollision(this, hero, previous, damage);
        default: return false;
    }
}

void BossManager::checkCollisionWithFloor(PlayerData& hero) {
    constexpr float FootDepth = 2;
    if (hero.positionY > BattleMetrics::FloorTop) return;
    // He is set 2 below the floor's top, so a jump must lift him by more than that in its first
    // update, or this check puts him back to walking.
    hero.positionY = BattleMetrics::FloorTop - FootDepth;
    PlayerLogic::setPlayerWalk(hero);
}

void BossManager::onObjectCollisionCallback(GateData& gate, bool isStoodOn) {
    // A gate closes once, when it is stood on. The flag is set before the report, so the view
    // receives a gate that is already closed.
    if (!isStoodOn || gate.isClosed) return;
    gate.isClosed = true;
    closeGate(gate);
}

void BossManager::checkObjectsActionInStartingMovie(float dt) {
    // Stays false for a bossID that matches no case, and the entrance would then not end.
    bool isOver = false;
    switch (bossID) {
        case BossId::Jacof: isOver = BossJacofLogic::checkBossActionInStartingMovie(this, dt); break;
        case BossId::Daham: isOver = BossDahamLogic::checkBossActionInStartingMovie(this, dt); break;
        case BossId::Frappi: isOver = BossFrappiLogic::checkBossActionInStartingMovie(this, dt); break;
    }
    if (isOver) isInMovie = false;
}

void BossManager::checkObjectsAction(float dt) {
    switch (bossID) {
        case BossId::Jacof: return BossJacofLogic::checkBossAction(this, dt);
        case BossId::Daham: return BossDahamLogic::checkBossAction(this, dt);
        case BossId::Frappi: return BossFrappiLogic::checkBossAction(this, dt);
    }
}

void BossManager::updatePlayer(PlayerData& hero, const PlayerData& previous) {
    setPlayerPositionY(hero.positionY);
    // Animations change only when walking starts or stops, so steady walking does not restart
    // them. A hero who left the ground by jumping keeps his jump animation and is not made to
    // drop.
    if (!previous.isWalking && hero.isWalking) {
        animatePlayer(needScroll ? PlayerAnimation::Walk : PlayerAnimation::Stay);
    } else if (previous.isWalking && !hero.isWalking && !PlayerLogic::isPlayerJumping(hero)) {
        PlayerLogic::setPlayerDrop(hero);
        animatePlayer(PlayerAnimation::Drop);
    }
}

void BossManager::checkEndingMovieBegin(const BossData& boss) {
    // The count has to land on exactly 0; a negative one would not start the ending.
    if (boss.hitPoints != 0) return;
    isInMovie = true;
    movieType = MovieType::Ending;
    movieStatus = static_cast<int>(BattleEndingStatus::AfterDefeat);
    isTouchEnabled = false;
    timer = 0;
}

void BossManager::updateInEndingMovie(float dt) {
    if (endingStatus() == BattleEndingStatus::AfterDefeat) {
        const PlayerData previous = advanceHero(dt);
        checkCollision(*player, previous);
        // The fight's logic goes on for these two seconds, so a boss that still has something to
        // do after its defeat can do it. Hits on the hero are not acted on.
        checkObjectsAction(dt);
        updatePlayer(*player, previous);
        timer += dt;
    } else if (endingStatus() == BattleEndingStatus::CurtainClosing) {
        updateDarkLayer(dt);
    }
    checkReplaceEndingStatus();
}

void BossManager::checkReplaceEndingStatus() {
    constexpr float AfterDefeatTime = 2;
    // Only the first step ends by time. The later ones wait for updateEndingStatus, and the timer
    // is no longer advanced.
    if (endingStatus() != BattleEndingStatus::AfterDefeat || timer < AfterDefeatTime) return;
    const int previousStatus = movieStatus;
    movieStatus = static_cast<int>(BattleEndingStatus::CurtainClosing);
    timer = 0;
    reportStartEndingMovie();
    showDarkLayer({player->positionX, player->positionY + player->bodyHeight * 0.5f});
    LOG_DEBUG("exchange ending movie status : %d->%d", previousStatus, movieStatus);
}

void BossManager::updateEndingStatus(BattleEndingStatus step) {
    if (step != endingStatus()) return;
    // Relies on the order of BattleEndingStatus: CurtainClosing becomes GoalWalk, and GoalWalk
    // becomes Finished. Stepping on before acting means that a second report of the same step no
    // longer matches and is ignored.
    ++movieStatus;
    if (step == BattleEndingStatus::CurtainClosing) {
        movePlayer(PlayerMovie::Goal);
    } else if (step == BattleEndingStatus::GoalWalk) {
        endGame(true);
    } else {
        LOG_DEBUG("why status is %d", static_cast<int>(step));
        // Reached when AfterDefeat or Finished is reported while it is the running step; neither
        // is meant to end by a report.
        ENGINE_FAIL("managing status looks in failure...");
    }
}
