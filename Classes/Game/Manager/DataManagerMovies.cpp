#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Log.h"

using namespace StageMetrics;

void DataManager::updateInMovie(float dt) {
    if (!player) return;
    switch (movieType) {
        case MovieType::Starting: return updateInStartingMovie(dt);
        case MovieType::Ending: return updateInEndingMovie(dt);
        case MovieType::Switching: return updateInSwitchingMovie(dt);
        case MovieType::Boss: return updateInBossMovie(dt);
    }
    updateInGame(dt);
}

void DataManager::updateInStartingMovie(float dt) {
    advanceHero(dt);
    checkStartingMovieEnd(*player);
    setPlayerPosition(player->position());
}

bool DataManager::checkStartingMovieEnd(PlayerData& hero) {
    if (hero.positionX < HeroScreenX) return false;
    hero.positionX = HeroScreenX;
    isInMovie = false;
    isTouchEnabled = true;
    showSwitchText();
    return true;
}

// The view stops with the hero at `x`, and he goes on across the screen.
void DataManager::beginMovie(MovieType type, PlayerData& hero, float x) {
    hero.positionX = x;
    isInMovie = true;
    movieType = type;
    movieStatus = 0;
    followHero(hero);
}

// A movie begins with the player still in control. This is true once the hero is at `x`, where control
// ends and a flier is dropped. A hero who walks back instead returns to ordinary play.
bool DataManager::endApproach(PlayerData& hero, float x, void (*drop)(PlayerData&)) {
    if (!PlayerLogic::getIsPlayersDirectionFront(hero)) {
        if (hero.positionX - scrolled <= HeroScreenX) {
            hero.positionX = scrolled + HeroScreenX;
            isInMovie = false;
        }
        return false;
    }
    if (hero.positionX < x) return false;

    isTouchEnabled = false;
    if (hero.actionType == ActionType::Fly && !hero.isWalking) {
        drop(hero);
        animatePlayer(PlayerAnimation::Drop);
    }
    return true;
}

// Out of the player's control he still lands, but nothing kills him.
void DataManager::collideHarmlessly(PlayerData& hero, const PlayerData& previous) {
    if (!checkCeilInMovie(hero)) {
        checkCollision(hero, previous);
    } else if (delegate) {
        delegate->boundPlayer();
    }
}

bool DataManager::checkCeilInMovie(PlayerData& hero) {
    const float highest = TopY - hero.bodyHeight;
    if (hero.positionY <= highest) return false;
    hero.positionY = highest;
    hero.velocityY = -hero.velocityY;
    hero.isHeadBumped = true;
    return true;
}

void DataManager::logStatusChange(const char* movie, int from, int to) {
    LOG_DEBUG("exchange %s movie status : %d->%d", movie, from, to);
}

bool DataManager::acceptReport(int step) {
    if (step != movieStatus) return false;
    ++movieStatus;
    return true;
}

void DataManager::complainOfReport(int step) {
    LOG_DEBUG("why status is %d", step);
    ENGINE_FAIL("managing status looks in failure...");
}
