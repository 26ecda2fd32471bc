/*
 * Runs one step of ordinary play and turns what the hero meets into state, animation and reports.
 * updateInGame keeps a copy of the hero from before the move, and updatePlayer compares the two to
 * find landings and falls. In between, ObjectsLogic checks the collisions against activeObjects,
 * and the callbacks turn the hero, shake a rock or set him riding. The movies reuse several of
 * these methods, so their effects are not limited to updateInGame.
 */
#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Log.h"

using namespace StageMetrics;

void DataManager::updateInGame(float dt) {
    PlayerData& hero = *player;
    const PlayerData previous = advanceHero(dt);
    // The view has to follow first: the streaming, the movie checks and the object actions below
    // all work from scrolled.
    followHero(hero);
    const bool facesFront = PlayerLogic::getIsPlayersDirectionFront(hero);
    // Both values are taken before the collisions, which may turn the hero round, so the whole
    // step keeps to the direction he moved in. followHero has already raised maxScrolled, so
    // equality means that he is at his farthest. At 880 after a best of 900 this is false, and no
    // progress is reported.
    const bool isFarthestYet = scrolled >= maxScrolled;

    if (isStreamingDue()) {
        constexpr float ReviveReach = 50;  // left of the screen
        streamObjects();
        if (!facesFront) ObjectsLogic::checkReviveObjects(this, scrolled - ReviveReach);
    }

    // Springs come before the collisions so that a bounce can outweigh a death found in the same
    // step.
    const bool hasBounced = checkSprings(hero);
    checkCurrentActionType(hero);
    checkBestRecord(dt);
    // Either of these may put the hero back to the point where its movie begins and move the view
    // with him, so the collisions are checked at that place. The rest of the step still runs as
    // ordinary play.
    checkSwitchingMovieBegin(hero);
    checkEndingMovieBegin(hero);
    const bool isDead = checkCollision(hero, previous);

    scrollObjects();
    checkObjectsAction(dt);
    updatePlayer(hero, previous);
    if (facesFront) {
        checkNextSwitcher(scrolled + StreamingReach);
        updateBackground(dt);
    }
    if (isFarthestYet) reportProgress(scrolled);
    // Last, so that the hero and the objects have been shown where he died.
    if (isDead && !hasBounced) loseRun();
}

PlayerData DataManager::advanceHero(float dt) {
    const PlayerData previous = *player;
    PlayerLogic::updatePlayerWithoutCollision(*player, dt, scrollWeight);
    return previous;
}

void DataManager::followHero(const PlayerData& hero) { setScrolledValue(hero.positionX - HeroScreenX); }

bool DataManager::setScrolledValue(float value) {
    scrolled = value;
    const bool isFarther = value > maxScrolled;
    if (isFarther) maxScrolled = value;
    return isFarther;
}

bool DataManager::checkCurrentActionType(PlayerData& hero) {
    for (const auto& [key, switcher] : activeObjects->switchers) {
        // Only a switcher he has reached, and whose type differs from his, changes him. The first
        // such one ends the search, so there is one change at most in a call.
        if (switcher.actionType != hero.actionType && key < hero.frontX()) {
            hero.actionType = switcher.actionType;
            return true;
        }
    }
    return false;
}

void DataManager::updatePlayer(PlayerData& hero, const PlayerData& previous) {
    setPlayerPositionY(hero.positionY);
    switch (hero.actionType) {
        case ActionType::SingleJump:
        case ActionType::RepeatedJump: return updateJumpingPlayer(hero, previous);
        case ActionType::Fly: return updateFlyingPlayer(hero, previous);
    }
}

void DataManager::updateJumpingPlayer(PlayerData& hero, const PlayerData& previous) {
    const bool hasLanded = !previous.isWalking && hero.isWalking;
    const bool hasWalkedOff = previous.isWalking && !hero.isWalking && !PlayerLogic::isPlayerJumping(hero);
    if (hasLanded || hero.isStaying != previous.isStaying) {
        animatePlayer(hero.isStaying ? PlayerAnimation::Stay : PlayerAnimation::Walk);
    } else if (hasWalkedOff || hero.isFlying) {
        // Two cases lead here: he walked off an edge without jumping, or he is still flying
        // although his action type is now a jump, as after a switcher.
        PlayerLogic::setPlayerDrop(hero);
        animatePlayer(PlayerAnimation::Drop);
    }
}

void DataManager::updateFlyingPlayer(PlayerData& hero, const PlayerData& previous) {
    if (!previous.isWalking && hero.isWalking) {
        animatePlayer(PlayerAnimation::Walk);
    } else if (hero.isFlying) {
        showFlyEffect(hero);
        // The effect is shown in each step of flight, but the animation starts only when he has
        // just become a flier.
        if (previous.actionType != ActionType::Fly) animatePlayer(PlayerAnimation::Fly);
    } else if (previous.isWalking && !hero.isWalking) {
        PlayerLogic::setPlayerFall(hero);
        animatePlayer(PlayerAnimation::Fall);
    }
}

bool DataManager::checkCollision(PlayerData& hero, const PlayerData& previous) {
    // Standing has to be found anew each time: a hero whom no platform holds up in this step stays
    // not walking. The old values survive in `previous`.
    hero.isWalking = hero.isDead = hero.isHeadBumped = false;
    engine::Point damage;
    const bool isHit = ObjectsLogic::checkCollision(this, *activeObjects, hero, previous, damage);
    if (hero.isHeadBumped && delegate) delegate->boundPlayer();

    // The bounds are checked only when nothing has hit him, so the point of a hit is not
    // overwritten by the edge of the screen.
    const bool isDead = isHit || checkGoBeyond(hero, damage);
    if (isDead) showDamageEffect(damage);
    return isDead;
}

bool DataManager::checkGoBeyond(const PlayerData& hero, engine::Point& damage) const {
    const bool isTooLow = hero.positionY < FloorY;
    // A single jumper may rise above the top unharmed, while the other action types die there.
    // Falling below the floor kills with any type, but standing exactly on either limit does not.
    const bool isTooHigh = hero.actionType != ActionType::SingleJump && hero.positionY > TopY;
    if (!isTooLow && !isTooHigh) return false;
    damage = {hero.positionX, isTooLow ? FloorY : TopY};
    return true;
}

void DataManager::onObjectCollisionCallback(GroundData&, bool hasLanded) {
    if (hasLanded) faceFrontOnPlatform();
}

void DataManager::onObjectCollisionCallback(BarData&, bool hasLanded) {
    if (hasLanded) faceFrontOnPlatform();
}

void DataManager::onObjectCollisionCallback(ScaffoldData&, bool hasLanded) {
    if (hasLanded) faceFrontOnPlatform();
}

void DataManager::onObjectCollisionCallback(BlockData&, bool hasLanded) {
    if (hasLanded) faceFrontOnPlatform();
}

void DataManager::onObjectCollisionCallback(RockData& rock, bool hasLanded) {
    if (!hasLanded) return;
    PlayerLogic::setPlayerDirection(*player, true);
    // Landing on a rock that already shakes must not start the shake a second time.
    // checkRockAction clears the flag.
    if (rock.isShaking) return;
    rock.isShaking = true;
    startShakeRock(rock);
}

void DataManager::onObjectCollisionCallback(ConveyorData&, bool hasLanded) {
    if (hasLanded) boardCarrier();
}

void DataManager::onObjectCollisionCallback(LiftData&, bool hasLanded) {
    if (hasLanded) boardCarrier();
}

void DataManager::onObjectCollisionCallback(SliderData&, bool hasLanded) {
    // The one platform here that sends him backwards. He keeps going that way until he lands on
    // one of the others, each of which turns him to the front.
    if (!hasLanded || !PlayerLogic::getIsPlayersDirectionFront(*player)) return;
    LOG_DEBUG("back!");
    PlayerLogic::setPlayerDirection(*player, false);
}

void DataManager::onObjectCollisionCallback(GhostData& ghost) {
    // This brings back a ghost that checkGhostAction has hidden, so that the player sees what
    // killed the hero.
    if (ghost.kind == GhostKind::Blinking) showGhost(ghost);
}

void DataManager::faceFrontOnPlatform() {
    if (PlayerLogic::getIsPlayersDirectionFront(*player)) return;
    LOG_DEBUG("front!");
    PlayerLogic::setPlayerDirection(*player, true);
}

void DataManager::boardCarrier() {
    PlayerLogic::setPlayerDirection(*player, true);
    // Makes updateJumpingPlayer show him standing. moveConveyor clears this when the way is
    // blocked, and moveLift when the lift no longer holds him.
    player->isStaying = true;
}
