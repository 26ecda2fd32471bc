/*
 * Plays the end of a stage, either the ending at the goal or the run to the boss's door.
 * checkEndingMovieBegin stops the view and picks the movie; from then on each update moves the
 * hero for the current movieStatus, and a checkReplace method decides whether the next status
 * begins. Both movies open with the same approach, in which the hero can still die, and harmless
 * movement follows. The ending's last steps do not end by themselves: they wait for the view to
 * report through updateEndingStatus.
 */
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Numbers.h"

using namespace StageMetrics;

namespace {

constexpr char EndingMovie[] = "ending";
constexpr char BossMovie[] = "boss";
constexpr float PrincessDistance = 60;  // beyond the goal

// Where the hero stops, face to face with her.
float meetingX(float goalX, const PlayerData& hero) {
    constexpr double Gap = 21.5;
    // The gap is measured between the two bodies, so his widths are taken off as well. With a
    // backWidth of 10 and a frontWidth of 12, he stops 60 - 43.5 = 16.5 beyond the goal.
    return static_cast<float>(goalX + (PrincessDistance - (hero.backWidth + Gap + hero.frontWidth)));
}

}  // namespace

bool DataManager::checkEndingMovieBegin(PlayerData& hero) {
    if (!DataHandler::isGoalActive(objectsData->goal)) return false;
    constexpr float ViewBeyondGoal = 80;
    // The scroll that puts the right edge of the screen 80 beyond the goal. With the goal at 5000
    // and a screen 480 wide it is 4600. The threshold also takes off frontWidth, so for a width of
    // 12 beginMovie stops the view at 4588.
    const float lastScroll = objectsData->goal.position.x + ViewBeyondGoal - winSize.width;
    const auto threshold = static_cast<float>(double{lastScroll} + HeroScreenX - hero.frontWidth);
    if (hero.positionX < threshold) return false;
    beginMovie(objectsData->hasBoss ? MovieType::Boss : MovieType::Ending, hero, threshold);
    return true;
}

void DataManager::updateInEndingMovie(float dt) {
    switch (static_cast<EndingMovieStatus>(movieStatus)) {
        case EndingMovieStatus::Approach:
            // The run has been lost in this step, so no status may be exchanged any more. The same
            // holds for the landing.
            if (!approachGoal(dt)) return;
            break;
        case EndingMovieStatus::Landing:
            if (!landBeforeGoal(dt)) return;
            break;
        case EndingMovieStatus::GoalWalk: walkToGoal(dt); break;
        case EndingMovieStatus::Waiting:
            checkObjectsAction(dt);
            timer += dt;
            break;
        case EndingMovieStatus::Darkening: updateDarkLayer(dt); break;
        default: break;
    }
    checkReplaceEndingStatus(*player);
}

void DataManager::checkReplaceEndingStatus(PlayerData& hero) {
    constexpr float TimeToDarkness = 3.5f;
    switch (static_cast<EndingMovieStatus>(movieStatus)) {
        case EndingMovieStatus::Approach:
            if (endGoalApproach(hero)) exchangeStatus(EndingMovie, EndingMovieStatus::Landing);
            return;
        case EndingMovieStatus::Landing:
            if (hero.isWalking) beginGoalWalk(hero);
            return;
        case EndingMovieStatus::GoalWalk:
            // He may overshoot within a step, so he is put back on the exact spot before he stands
            // still.
            if (hero.positionX < meetingX(goalX(), hero)) return;
            hero.positionX = meetingX(goalX(), hero);
            exchangeStatus(EndingMovie, EndingMovieStatus::Waiting);
            return movePlayer(PlayerMovie::Stay);
        case EndingMovieStatus::Waiting:
            // The timer has been running since beginGoalWalk, so the walk counts too: after a walk
            // of 1.2 the wait lasts about 2.3.
            if (timer < TimeToDarkness) return;
            exchangeStatus(EndingMovie, EndingMovieStatus::Darkening);
            // The centre is halfway between the two and at half the hero's height. With him at
            // 5016.5 and the goal at 5000, x is (5016.5 + 5060) / 2 = 5038.25.
            return showDarkLayer(
                {(hero.positionX + (activeObjects->goal.position.x + PrincessDistance)) * 0.5f,
                 hero.positionY + hero.bodyHeight * 0.5f});
        default: return;
    }
}

void DataManager::updateEndingStatus(EndingMovieStatus step) {
    // Accepting a report already raises movieStatus by one, so the cases below only start what
    // belongs to the status that follows. This depends on the order of the enum's values.
    if (!acceptReport(static_cast<int>(step))) return;
    switch (step) {
        case EndingMovieStatus::Darkening: return movePlayer(PlayerMovie::Goal);
        case EndingMovieStatus::GoalPose: return endGame(true);
        default: return complainOfReport(static_cast<int>(step));
    }
}

void DataManager::updateInBossMovie(float dt) {
    const auto status = static_cast<BossMovieStatus>(movieStatus);
    if (status == BossMovieStatus::Approach && !approachGoal(dt)) return;
    if (status == BossMovieStatus::ToDoor) runToGoal(dt);
    checkReplaceBossStatus(*player);
}

void DataManager::checkReplaceBossStatus(PlayerData& hero) {
    switch (static_cast<BossMovieStatus>(movieStatus)) {
        case BossMovieStatus::Approach:
            if (!endGoalApproach(hero)) return;
            exchangeStatus(BossMovie, BossMovieStatus::ToDoor);
            if (backDelegate) backDelegate->ringThunder();
            return;
        case BossMovieStatus::ToDoor:
            if (hero.positionX < goalX()) return;
            hero.positionX = goalX();
            exchangeStatus(BossMovie, BossMovieStatus::AtDoor);
            return movePlayer(PlayerMovie::Stay);
        // Reached in the step after he arrives, since the exchange to AtDoor returns first.
        case BossMovieStatus::AtDoor: return reachPlayerBoss();
    }
}

float DataManager::goalX() const { return engine::toInt(activeObjects->goal.position.x); }

bool DataManager::endGoalApproach(PlayerData& hero) {
    constexpr float RunUp = 240;
    // Control ends 240 plus his back width before the goal: at 4750 for a goal at 5000 and a
    // backWidth of 10.
    return endApproach(hero, goalX() - (hero.backWidth + RunUp), PlayerLogic::setPlayerDropStrongly);
}

bool DataManager::approachGoal(float dt) {
    const PlayerData previous = advanceHero(dt);
    const bool hasBounced = checkSprings(*player);
    checkBestRecord(dt);
    // As in ordinary play, a spring that bounces him in this step saves him from a hit in the same
    // step. The loss itself waits until the step has been shown.
    const bool isKilled = checkCollision(*player, previous) && !hasBounced;
    showHeroNearGoal(previous, dt);
    if (isKilled) loseRun();
    return !isKilled;
}

// With no ground to land on he would fall, and the movie wait, for ever.
bool DataManager::landBeforeGoal(float dt) {
    runToGoal(dt);
    // isWalking is fresh here, because runToGoal has just checked the collisions.
    const bool hasFallen = !player->isWalking && player->positionY < FloorY;
    if (hasFallen) loseRun();
    return !hasFallen;
}

void DataManager::runToGoal(float dt) {
    const PlayerData previous = advanceHero(dt);
    collideHarmlessly(*player, previous);
    showHeroNearGoal(previous, dt);
}

void DataManager::showHeroNearGoal(const PlayerData& previous, float dt) {
    checkObjectsAction(dt);
    setPlayerPositionX(player->positionX - scrolled);
    updatePlayer(*player, previous);
    // The view stands still now, so scrolled no longer grows. His own position less HeroScreenX is
    // what scrolled would be in ordinary play, and the progress goes on without a jump.
    reportProgress(player->positionX - HeroScreenX);
}

void DataManager::beginGoalWalk(PlayerData& hero) {
    exchangeStatus(EndingMovie, EndingMovieStatus::GoalWalk);
    // walkToGoal checks no collisions, so the height set here is the one he keeps to the end.
    hero.positionY = activeObjects->goal.position.y;
    setPlayerPositionY(hero.positionY);
    movePlayer(PlayerMovie::Walk);
    reportStartEndingMovie();
    timer = 0;
}

void DataManager::walkToGoal(float dt) {
    PlayerLogic::updatePlayerSlowly(*player, dt, scrollWeight);
    checkObjectsAction(dt);
    setPlayerPositionX(player->positionX - scrolled);
    reportProgress(player->positionX - HeroScreenX);
    timer += dt;
}
