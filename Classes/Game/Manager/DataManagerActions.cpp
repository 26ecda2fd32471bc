/*
 * Advances the on-screen objects by one step of dt, and answers the hero's contact with springs
 * and the goal. checkObjectsAction goes through the kinds in turn; each check picks the records
 * that are due and hands them to a method that acts on one record, in most cases letting
 * DataHandler change it before objectsDelegate shows it. The checks share activeObjects and the
 * flags on its records and on the player, so in ordinary play they run after the collision check,
 * which sets isShaking and isWalking. checkSprings and checkGoal stand outside that pass and work
 * on the hero himself.
 */
#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"

void DataManager::checkObjectsAction(float dt) {
    checkRockAction(dt);
    checkConveyorAction(dt);
    checkLiftAction(dt);
    checkBombAction(dt);
    checkGhostAction(dt);
    checkFireAction(dt);
    checkMissileAction(dt);
    checkAtlantisAction(dt);
}

// Only the first shaking rock is handled in a step. It is resized while the hero walks; the first
// step that finds him not walking clears isShaking, which lets a later landing start the shake
// again.
void DataManager::checkRockAction(float dt) {
    for (auto& [key, rock] : activeObjects->rocks) {
        if (!rock.isShaking) continue;
        if (player->isWalking) return resizeRock(rock, dt);
        rock.isShaking = false;
        return endShakeRock(rock);
    }
}

void DataManager::checkConveyorAction(float dt) {
    for (auto& [key, column] : activeObjects->conveyors) {
        for (auto& [subKey, conveyor] : column) {
            if (!conveyor.isStoodOn) continue;
            moveConveyor(conveyor, dt);
            // This leaves the column, not the method: at most one conveyor of a column moves in a
            // step, and the other columns still get their turn.
            break;
        }
    }
}

void DataManager::checkLiftAction(float dt) {
    forEachRecord(activeObjects->lifts, [&](LiftData& lift) { moveLift(lift, dt); });
}

void DataManager::checkBombAction(float dt) {
    forEachRecord(activeObjects->bombs, [&](BombData& bomb) {
        if (bomb.isJumping) moveBomb(bomb, dt);
    });
}

// A blinking ghost hides in the one step in which the line passes it. With scrolled at 100 and a
// step of 3, the line is at 360 and takes ghosts from 357 up to, but not including, 360. One at
// exactly 360 goes in the next step, when the line is at 363.
void DataManager::checkGhostAction(float dt) {
    constexpr float HidingLine = 260;  // on the screen
    forEachRecord(activeObjects->ghosts, [&](GhostData& ghost) {
        if (ghost.kind == GhostKind::Drifting) {
            driftGhost(ghost, dt);
        } else if (ghost.isRing()) {
            turnGhost(ghost, dt);
        } else if (ghost.kind == GhostKind::Blinking &&
                   hasSweptOver(scrolled + HidingLine, ghost.position.x, dt)) {
            hideGhost(ghost);
        }
    });
}

void DataManager::checkFireAction(float dt) {
    forEachRecord(activeObjects->fires, [&](FireData& fire) {
        if (fire.isMoving) moveFire(fire, dt);
    });
}

void DataManager::checkMissileAction(float dt) {
    forEachRecord(activeObjects->missiles, [&](MissileData& missile) { moveMissile(missile, dt); });
}

void DataManager::checkAtlantisAction(float dt) {
    constexpr float VanishingLine = 180;  // on the screen
    for (const auto& [key, atlantis] : activeObjects->atlantises) {
        if (hasSweptOver(scrolled + VanishingLine, atlantis.position.x, dt)) hideAtlantis(atlantis);
    }
}

void DataManager::resizeRock(RockData& rock, float dt) {
    DataHandler::resizeRock(rock, dt, scrollWeight);
    if (objectsDelegate) objectsDelegate->resizeRock(rock);
}

// Looks one step ahead: `front` is where the right edge would be after the move. A ground or rock
// blocks when its key lies between the conveyor's position.x and `front`, and its top is at least
// as high as the conveyor's position.y. With position.x 500, currentX 520, width 100 and a step of
// 3, `front` is 623, so a piece keyed 620 blocks if it is high enough, and one keyed 630 does not
// yet.
bool DataManager::canConveyorMove(const ConveyorData& conveyor, float dt) const {
    const float front = conveyor.currentX + conveyor.size.width + StageMetrics::WalkSpeed * dt * scrollWeight;
    const auto isBlockedBy = [&](const auto& floorPieces) {
        for (const auto& [key, piece] : floorPieces) {
            const bool isInTheWay = conveyor.position.x <= key && key <= front;
            if (isInTheWay && piece.position.y + piece.size.height >= conveyor.position.y) return true;
        }
        return false;
    };
    return !isBlockedBy(activeObjects->grounds) && !isBlockedBy(activeObjects->rocks);
}

void DataManager::moveConveyor(ConveyorData& conveyor, float dt) {
    if (canConveyorMove(conveyor, dt)) {
        DataHandler::moveConveyor(conveyor, dt, scrollWeight);
        if (objectsDelegate) objectsDelegate->moveConveyor(conveyor);
    } else if (player->isStaying) {
        // A blocked conveyor carries the hero no farther, so he walks on by himself. The test of
        // isStaying keeps the walk from being started for a hero who is not being carried.
        player->isStaying = false;
        animatePlayer(PlayerAnimation::Walk);
    }
}

void DataManager::moveLift(LiftData& lift, float dt) {
    const bool holdsRider = DataHandler::moveLift(lift, dt, scrollWeight);
    // No animation is started here. updatePlayer runs later in the step, and for a jumping hero it
    // sees that isStaying differs from the step before.
    if (!holdsRider && lift.isStoodOn) player->isStaying = false;
    if (objectsDelegate) objectsDelegate->moveLift(lift);
}

void DataManager::moveBomb(BombData& bomb, float dt) {
    DataHandler::moveBomb(bomb, dt, scrollWeight);
    if (objectsDelegate) objectsDelegate->moveBomb(bomb);
}

void DataManager::driftGhost(GhostData& ghost, float dt) {
    DataHandler::driftGhost(ghost, dt, scrollWeight);
    if (objectsDelegate) objectsDelegate->driftGhost(ghost);
}

void DataManager::turnGhost(GhostData& ring, float dt) {
    // Turning takes no scrollWeight, unlike the other movements here, so it depends on dt alone.
    DataHandler::turnGhost(ring, dt);
    if (objectsDelegate) objectsDelegate->turnGhost(ring);
}

void DataManager::moveFire(FireData& fire, float dt) {
    DataHandler::moveFire(fire, dt, scrollWeight);
    if (objectsDelegate) objectsDelegate->moveFire(fire);
}

void DataManager::moveMissile(MissileData& missile, float dt) {
    DataHandler::moveMissile(missile, dt, scrollWeight);
    if (objectsDelegate) objectsDelegate->moveMissile(missile);
}

bool DataManager::checkSprings(PlayerData& hero) {
    for (auto& [key, column] : activeObjects->springs) {
        // Stopping here relies on the columns being in ascending order of key: those that follow
        // lie still farther ahead of the hero.
        if (key > hero.frontX()) break;
        for (auto& [subKey, spring] : column) {
            // An expanded spring is passed over, so it bounces him once and cannot do so again
            // while he is still touching it.
            if (spring.isExpanded || !CollisionLogic::checkPlayerCollision(spring, hero)) continue;
            expandSpring(spring, hero);
            return true;
        }
    }
    return false;
}

void DataManager::expandSpring(SpringData& spring, PlayerData& hero) {
    switch (hero.actionType) {
        case ActionType::SingleJump:
        case ActionType::RepeatedJump:
            PlayerLogic::setPlayerSpringJump(hero);
            animatePlayer(PlayerAnimation::Jump);
            break;
        case ActionType::Fly:
            PlayerLogic::setPlayerSpringFly(hero);
            animatePlayer(PlayerAnimation::Fly);
            break;
    }
    spring.isExpanded = true;
    if (objectsDelegate) objectsDelegate->expandSpring(spring);
}

// True just once, in the step that takes the hero past the goal. With the goal at 1000, a hero at
// 1002 is put back to 1000 and marked; later calls stop at isAtGoal. A hero at exactly 1000 has
// not passed it yet.
bool DataManager::checkGoal(PlayerData& hero) {
    const GoalData& goal = objectsData->goal;
    if (!DataHandler::isGoalActive(goal) || hero.isAtGoal || hero.positionX <= goal.position.x) return false;
    hero.positionX = goal.position.x;
    hero.isAtGoal = true;
    return true;
}
