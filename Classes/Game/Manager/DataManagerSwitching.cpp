/*
 * Runs the scripted passage through a pair of pipes from one area of a stage to the next. Each
 * update moves the hero for the current step, then checkReplaceSwitchingStatus compares his x with
 * points measured from the first active switcher and changes the step. The jump, descent and
 * ascent belong to the view instead, and the run stands still until updateSwitchingStatus reports
 * their end. initObjects enters the same movie at its ascent, to start a stage from a later area.
 */
#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"

using namespace StageMetrics;
using Status = SwitchingMovieStatus;

namespace {

constexpr char SwitchingMovie[] = "switching";

// Where things happen, from the switcher's x.
constexpr float ControlEnds = -300;
// For a switcher at 5000, the approach is over at 4700 and the jump starts at 4839.
constexpr float TakeOff = -161;
constexpr float ExitPipe = SwitcherData::PipeDistance;
constexpr float ControlReturns = ExitPipe + PipeData::BodySize.width / 2;

constexpr float UndergroundY = 44;

// The y of the hero's feet when he stands on the exit pipe, and when he is just hidden in it.
float onExitPipe(const SwitcherData& switcher) {
    // With an exit y of 50 and a pipe body 100 high, his feet stand at 147.
    constexpr float RimDepth = 3;
    return switcher.exit.y + PipeData::BodySize.height - RimDepth;
}

float inExitPipe(const SwitcherData& switcher, const PlayerData& hero) {
    // A hero 40 tall on that pipe starts with his feet at 107, which puts his head level with the
    // 147 where he will stand.
    return onExitPipe(switcher) - hero.bodyHeight;
}

}  // namespace

bool DataManager::checkSwitchingMovieBegin(PlayerData& hero) {
    if (activeObjects->switchers.empty()) return false;
    const auto& [key, switcher] = *activeObjects->switchers.begin();
    // This is the hero's x when the switcher reaches the right edge of the screen. With a window
    // of 480 and a HeroScreenX of 100, a switcher at 5000 gives 4620: the scroll is then 4520, and
    // 4520 + 480 is 5000.
    const float comesIntoView = key - winSize.width + HeroScreenX;
    // The upper bound keeps the movie from starting again once the hero is past the switcher.
    if (switcher.isStart || hero.positionX < comesIntoView || hero.positionX >= key) return false;
    beginMovie(MovieType::Switching, hero, comesIntoView);
    return true;
}

void DataManager::updateInSwitchingMovie(float dt) {
    switch (static_cast<Status>(movieStatus)) {
        case Status::Approach:
            // A lost run must not go on to the next step, so the status check is skipped.
            if (!approachPipe(dt)) return;
            break;
        case Status::ToEntryPipe: runToEntryPipe(dt); break;
        case Status::UnderPipes: passUnderPipes(dt); break;
        case Status::WalkOut: walkOutOfPipe(dt); break;
        default: break;  // the view is showing the step
    }
    checkReplaceSwitchingStatus(*player);
}

void DataManager::checkReplaceSwitchingStatus(PlayerData& hero) {
    // Only one very long update could carry the view past the switcher in mid-movie.
    if (activeObjects->switchers.empty()) return endSwitchingMovie();
    const auto& [key, switcher] = *activeObjects->switchers.begin();

    switch (static_cast<Status>(movieStatus)) {
        case Status::Approach:
            if (endApproach(hero, key + ControlEnds, PlayerLogic::setPlayerDrop))
                exchangeStatus(SwitchingMovie, Status::ToEntryPipe);
            return;
        case Status::ToEntryPipe:
            if (hero.positionX >= key + TakeOff) jumpOntoPipe(hero, switcher, key + TakeOff);
            return;
        case Status::UnderPipes:
            if (hero.positionX >= key + ExitPipe) riseFromPipe(hero, switcher, key + ExitPipe);
            return;
        case Status::WalkOut:
            if (hero.positionX >= key + ControlReturns) endSwitchingMovie();
            return;
        default: return;
    }
}

void DataManager::updateSwitchingStatus(SwitchingMovieStatus step) {
    // A report that is not accepted changes nothing.
    if (!acceptReport(static_cast<int>(step))) return;
    PlayerData& hero = *player;
    switch (step) {
        case Status::PipeJump: return movePlayer(PlayerMovie::Descend);
        case Status::Descent:
            // Puts him in his usual screen column without touching the scroll, so the walk below
            // ground starts from the view as it stands.
            hero.positionX = scrolled + HeroScreenX;
            hero.positionY = UndergroundY;
            return setPlayerPosition({HeroScreenX, UndergroundY});
        case Status::Ascent:
            if (activeObjects->switchers.empty()) return;
            // The view has shown the rise, but the hero's own y is still the hidden one from
            // riseFromPipe, so it is raised to the rim before he walks.
            hero.positionY = onExitPipe(activeObjects->switchers.begin()->second);
            setPlayerPositionY(hero.positionY);
            PlayerLogic::setPlayerWalk(hero);
            return showSwitchText();
        default: return complainOfReport(static_cast<int>(step));
    }
}

bool DataManager::approachPipe(float dt) {
    PlayerData& hero = *player;
    // The state before the move is kept because the collision check and updatePlayer both compare
    // against it.
    const PlayerData previous = advanceHero(dt);
    const bool hasBounced = checkSprings(hero);
    checkCurrentActionType(hero);
    checkBestRecord(dt);
    // A bounce off a spring in the same update cancels the death. checkCollision stands first so
    // that it runs even then.
    const bool isKilled = checkCollision(hero, previous) && !hasBounced;
    checkObjectsAction(dt);
    setPlayerPositionX(hero.positionX - scrolled);
    updatePlayer(hero, previous);
    // The loss comes last, after the hero's final position has reached the view.
    if (isKilled) loseRun();
    return !isKilled;
}

void DataManager::runToEntryPipe(float dt) {
    const PlayerData previous = advanceHero(dt);
    // Unlike approachPipe, this step has no path to loseRun.
    collideHarmlessly(*player, previous);
    setPlayerPositionX(player->positionX - scrolled);
    updatePlayer(*player, previous);
    checkObjectsAction(dt);
}

void DataManager::jumpOntoPipe(PlayerData& hero, const SwitcherData& switcher, float x) {
    // The status changes before the view is told to move, so the movie is already in PipeJump when
    // the end of the jump is reported.
    exchangeStatus(SwitchingMovie, Status::PipeJump);
    // Drops any overshoot of a long update, so the jump always starts at the same distance from
    // the pipe.
    hero.positionX = x;
    hero.positionY = switcher.entrance.y;
    setPlayerPosition(toScreen(hero.position()));
    movePlayer(PlayerMovie::Jump);
}

void DataManager::passUnderPipes(float dt) {
    advanceHero(dt);
    // Following comes first, since the streaming, the scrolling and the screen x below all read
    // scrolled.
    followHero(*player);
    streamObjects();
    checkCurrentActionType(*player);
    scrollObjects();
    checkObjectsAction(dt);
    setPlayerPositionX(player->positionX - scrolled);
    scrollToNextArea(dt);
}

void DataManager::riseFromPipe(PlayerData& hero, const SwitcherData& switcher, float x) {
    exchangeStatus(SwitchingMovie, Status::Ascent);
    hero.positionX = x;
    // The x has just been snapped, so the view follows again before toScreen uses the scroll.
    followHero(hero);
    scrollObjects();
    hero.positionY = inExitPipe(switcher, hero);
    setPlayerPosition(toScreen(hero.position()));
    movePlayer(PlayerMovie::Ascend);
}

void DataManager::walkOutOfPipe(float dt) {
    const PlayerData previous = advanceHero(dt);
    followHero(*player);
    streamObjects();
    scrollObjects();
    checkObjectsAction(dt);
    updatePlayer(*player, previous);
    scrollToNextArea(dt);
}

void DataManager::scrollToNextArea(float dt) {
    // checkNextSwitcher takes this same reach off again to recover the scroll.
    checkNextSwitcher(scrolled + StreamingReach);
    updateBackground(dt);
    reportProgress(scrolled);
}

void DataManager::endSwitchingMovie() {
    LOG_DEBUG("end switching movie.");
    logStatusChange(SwitchingMovie, static_cast<int>(Status::Ascent), static_cast<int>(Status::WalkOut));
    // checkSwitchingMovieBegin can start the next passage once the hero nears another switcher.
    // The button works again from here.
    isInMovie = false;
    isTouchEnabled = true;
}

void DataManager::initObjects(int area) {
    if (objectsData->hasBoss) setBossSkin(true);
    // This call also puts the run into the movie. A 0 means there is nothing to skip, and the
    // stage is left at its beginning.
    const float scroll = calcScrolledWithArea(area);
    if (scroll == 0) return;

    // Moves the cursors to the first objects from the new scroll on, so it must precede the
    // adding, which would otherwise start from the beginning of the stage.
    setScrolledDistanceImmedietely(*player, scroll);
    ObjectsLogic::checkAddObjects(this, scroll + StreamingReach);
    ObjectsLogic::checkAddSwitchers(this, scroll + StreamingReach);
    checkCurrentActionType(*player);
    scrollObjects();
    // Comes before reportProgress, which divides by total.
    calcTotalDistance();
    reportProgress(scrolled);
}

float DataManager::calcScrolledWithArea(int area) {
    // area counts the switchers in key order from 0. An index outside them leaves the movie and
    // the hero untouched.
    if (area < 0 || area >= std::ssize(objectsData->switchers)) return 0;
    const auto& [key, switcher] = *std::next(objectsData->switchers.begin(), area);
    prepareSwitchingMovieFromMiddle(switcher, *player);
    return key;
}

void DataManager::prepareSwitchingMovieFromMiddle(const SwitcherData& switcher, PlayerData& hero) {
    isInMovie = true;
    isTouchEnabled = false;
    movieType = MovieType::Switching;
    // Updates do nothing in this step, so the hero stays hidden in the exit pipe until the end of
    // the ascent is reported.
    movieStatus = static_cast<int>(Status::Ascent);
    hero.positionX = switcher.positionX + ExitPipe;
    hero.positionY = inExitPipe(switcher, hero);
    setPlayerPosition({HeroScreenX, hero.positionY});
    if (delegate) delegate->initBackGrounds(backgroundOf(switcher));
}

void DataManager::setScrolledDistanceImmedietely(PlayerData&, float x) {
    scrolled = x;
    // Both objectsData and nextObjects must have been made by now.
    DataHandler::initObjectsDataFromMiddle(*objectsData, *nextObjects, engine::toInt(x));
}
