// The order of the operations, and which of them are in double precision, decides the tick on which
// things meet. Recorded runs depend on both.

#include <algorithm>
#include <cmath>

#include "Classes/App/Services/TrigonManager.h"
#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"

using namespace StageMetrics;

namespace {

constexpr float DriftSpeed = 30;
constexpr float BobSpeed = 25;
constexpr float BombRest = 0.15f;  // seconds between two hops

// Seconds from when an object at `x` starts to move until the hero, closing in at `speed`, is there.
float leadInTime(float x, float speed) {
    if (x > HeroScreenX && x < StreamingReach) return static_cast<float>((double{x} - HeroScreenX) / speed);
    // At or behind the hero, or out of reach, an object gets the time for the full stretch, which
    // is also the longest lead there is at this speed.
    return (StreamingReach - HeroScreenX) / speed;
}

// Equal groups of ghosts, spread evenly around the ring.
void formRing(GhostData& ring, float radius, float angularSpeed, std::initializer_list<int> groupAngles,
              int groupSize) {
    constexpr int Spacing = 9;  // degrees
    ring.radius = radius;
    ring.angularSpeed = angularSpeed;
    for (const int angle : groupAngles) {
        // Appends, so the ring must come with no angles; convertMapToData resets the record first.
        // Groups of 6 from 0 and 90 give 0, 9 ... 45, then 90, 99 ... 135.
        for (int i = 0; i < groupSize; ++i) ring.angles.push_back(angle + Spacing * i);
    }
}

void formWideRing(GhostData& ring, int groupSize) { formRing(ring, 170, 40, {0, 90, 180, 270}, groupSize); }

void reverse(LiftData& lift) {
    lift.velocityX = -lift.velocityX;
    lift.velocityY = -lift.velocityY;
}

void pauseAndBob(GhostData& ghost, float y, float velocityY) {
    constexpr float Pause = 0.25f;
    ghost.currentY = y;
    ghost.velocityY = velocityY;
    ghost.waitTime = Pause;
}

}  // namespace

void DataHandler::initBufferData(GhostData& ghost) {
    switch (ghost.kind) {
        case GhostKind::Drifting:
            ghost.currentY = ghost.position.y;
            ghost.velocityY = BobSpeed;
            // Sets only the horizontal part and the wait, so the height and bob speed set here
            // survive a later call with another weight.
            return initBufferDataWithWeight(ghost, 1);
        case GhostKind::RingOf2: return formRing(ghost, 70, 90, {90, 270}, 1);
        case GhostKind::RingOf16: return formWideRing(ghost, 4);
        case GhostKind::RingOf24: return formWideRing(ghost, 6);
        default: return;
    }
}

void DataHandler::initBufferData(FireData& fire) {
    if (!fire.isMoving) return;
    fire.currentY = fire.position.y;
    fire.velocityY = FireData::Speed;
}

void DataHandler::initBufferData(MissileData& missile) { initBufferDataWithWeight(missile, 1); }

void DataHandler::initBufferData(BombData& bomb) { initBufferDataWithWeight(bomb, 1); }

void DataHandler::initBufferDataWithWeight(GhostData& ghost, float weight) {
    if (ghost.kind != GhostKind::Drifting) return;
    const float leadIn = leadInTime(ghost.position.x, (WalkSpeed + DriftSpeed) * weight);
    ghost.velocityX = -DriftSpeed;
    // Needs velocityX set first. It is negative, so the ghost starts to the right of its placed
    // point: a lead of 2 s puts it 60 units away.
    ghost.currentX = ghost.position.x - ghost.velocityX * leadIn;
    ghost.waitTime = 0;
}

void DataHandler::initBufferDataWithWeight(MissileData& missile, float weight) {
    constexpr float Speed = 70;
    missile.velocityX = -Speed;
    missile.currentX =
        missile.position.x - missile.velocityX * leadInTime(missile.position.x, WalkSpeed * weight);
}

void DataHandler::initBufferDataWithWeight(BombData& bomb, float weight) {
    bomb.currentX = bomb.position.x;
    bomb.currentY = bomb.position.y;
    if (!bomb.isJumping) {
        // With no speed and no gravity, moveBomb leaves a standing bomb in place and merely renews
        // its wait.
        bomb.velocityX = bomb.velocityY = bomb.gravity = bomb.jumpVelocity = 0;
        bomb.waitTime = BombRest * weight;
        return;
    }

    // One hop and one rest early, so that it leaves its placed point just as the hero arrives.
    constexpr double HopTime = 0.5;
    // Must match the jump and BombRest: 336 against a gravity of 1344 takes 0.25 s up and 0.25 s
    // down, and the rest adds 0.15 s.
    constexpr double HopAndRestTime = 0.65;
    bomb.gravity = -1344;
    bomb.velocityY = bomb.jumpVelocity = 336;
    bomb.velocityX = -120;
    // With a lead of 2 s it waits 1.35 s, hops 60 units left onto its placed x in 0.5 s, and rests
    // 0.15 s. A lead under 0.65 s makes the wait negative, and moveBomb then starts the hop at
    // once.
    bomb.waitTime = static_cast<float>(leadInTime(bomb.position.x, WalkSpeed * weight) - HopAndRestTime);
    bomb.currentX = static_cast<float>(bomb.currentX - HopTime * bomb.velocityX);
}

// Shifts currentX and currentY instead of setting them, so both must hold the lift's start point
// on entry.
void DataHandler::initBufferDataWithRail(LiftData& lift, const RailData& rail) {
    const auto [width, height] = rail.size;
    if (width <= 0) {  // nowhere to run: it stands still
        lift.railExtent = {};
        lift.velocityX = lift.velocityY = 0;
        return;
    }
    lift.railExtent = {width, height};
    lift.velocityX = WalkSpeed;
    lift.velocityY = lift.velocityX * (height / width);

    // Wound back from the meeting at the start point: whole runs along the rail, then the rest.
    const float leadIn = leadInTime(lift.position.x, WalkSpeed);
    const float runTime = width / lift.velocityX;
    const int runs = engine::toInt(std::floor(leadIn / runTime));
    const float rest = leadIn - runs * runTime;
    // Going back in time, an odd number of whole runs ends at the far end and an even number at
    // the start. If a run takes 2 s and the lead is 5 s, there are 2 runs and a rest of 1 s: the
    // lift begins halfway, heading for the start, and turns after 1, 3 and 5 s, the last time at
    // the start point.
    if (runs % 2 != 0) {
        lift.currentX += width;
        lift.currentY += height;
    } else {
        reverse(lift);
    }
    // The velocity must already have its final sign here, because the rest is taken off against
    // the direction of travel.
    lift.currentX -= lift.velocityX * rest;
    lift.currentY -= lift.velocityY * rest;
    lift.turnCount = runs;
    lift.isFinalTurn = runs <= 0;
}

void DataHandler::moveConveyor(ConveyorData& conveyor, float dt, float weight) {
    conveyor.currentX += dt * WalkSpeed * weight;
}

void DataHandler::resizeRock(RockData& rock, float dt, float weight) {
    constexpr float Speed = 40;
    const float change = Speed * weight * dt;
    rock.currentHeight = rock.isGrowing ? std::min(rock.currentHeight + change, TopY - rock.position.y)
                                        : std::max(rock.currentHeight - change, 0.f);
}

// Returns false only on a turn that leaves turnCount at something other than 0 or -1. A count that
// begins at 2 goes through 1, 0 and -1, and reaches -1 at the start point, where the meeting is
// due.
bool DataHandler::moveLift(LiftData& lift, float dt, float weight) {
    lift.currentX += lift.velocityX * dt * weight;
    lift.currentY += lift.velocityY * dt * weight;

    const engine::Point end = lift.position + lift.railExtent;
    const bool isPastEnd = lift.currentX > end.x;
    const bool isPastStart = lift.currentX < lift.position.x;
    if (!isPastEnd && !isPastStart) return true;

    const engine::Point turn = isPastEnd ? end : lift.position;
    // Drops the overshoot on both axes, so the lift stays on its rail and errors don't add up over
    // the turns. The comparisons above are strict, so standing exactly on an end is no new turn.
    lift.currentX = turn.x;
    lift.currentY = turn.y;
    reverse(lift);
    --lift.turnCount;
    lift.isFinalTurn = lift.turnCount == 0 || lift.turnCount == -1;
    return lift.isFinalTurn;
}

bool DataHandler::canLiftMove(const LiftData& lift) {
    return lift.currentX < lift.position.x + lift.railExtent.x;
}

void DataHandler::moveBomb(BombData& bomb, float dt, float weight) {
    if (bomb.waitTime > 0) bomb.waitTime -= dt * weight;
    // Tested again after the countdown, so the bomb already moves in the tick in which its wait
    // runs out.
    if (bomb.waitTime > 0) return;

    bomb.currentX += bomb.velocityX * dt * weight;
    // The new speed is used in the same tick. Moving first and accelerating afterwards would
    // change the height of the hop and the tick of landing.
    bomb.velocityY += bomb.gravity * dt * weight;
    bomb.currentY += bomb.velocityY * dt * weight;
    if (bomb.currentY <= bomb.position.y) {
        bomb.currentY = bomb.position.y;
        bomb.velocityY = bomb.jumpVelocity;
        bomb.waitTime = BombRest;
    }
    if (bomb.currentX <= bomb.position.x) LOG_DEBUG("now is origin !!");
}

void DataHandler::driftGhost(GhostData& ghost, float dt, float weight) {
    // The clamp below ends a wait at exactly 0, which this test relies on. A pause holds the ghost
    // on both axes, and the tick that ends it brings no movement yet.
    if (ghost.waitTime != 0) {
        ghost.waitTime = std::max(ghost.waitTime - dt * weight, 0.f);
        return;
    }
    ghost.currentX += ghost.velocityX * dt * weight;
    ghost.currentY += ghost.velocityY * dt * weight;

    constexpr float BobHeight = 50;
    const float top = ghost.position.y + BobHeight;
    // A bob covers 50 units at 25 a second, so 2 s each way with 0.25 s of pause at either end.
    // Setting the exact limit keeps the overshoot out of the next bob.
    if (ghost.currentY >= top) {
        pauseAndBob(ghost, top, -BobSpeed);
    } else if (ghost.currentY <= ghost.position.y) {
        pauseAndBob(ghost, ghost.position.y, BobSpeed);
    }
}

void DataHandler::turnGhost(GhostData& ring, float dt) {
    const float turn = ring.angularSpeed * dt;
    // Angles aren't wrapped at 360. At 90 degrees a second a RingOf2 comes round in 4 s, and a
    // wide ring at 40 in 9 s.
    for (float& angle : ring.angles) angle += turn;
}

engine::Point DataHandler::calcGhostPosition(const GhostData& ring, int index) {
    // A ghost that is no ring has no angles, so any index gives its own position.
    if (index < 0 || index >= std::ssize(ring.angles)) return ring.position;
    return TrigonManager::getInstance()->pointOnCircle(ring.position, ring.radius, ring.angles[index]);
}

void DataHandler::moveFire(FireData& fire, float dt, float weight) {
    // The highest place for the foot, so that the tip stops at 290: with 4 flames of 15 it is 230.
    const float top = FireData::HighestTip - FireData::FlameSize.height * fire.length;
    fire.currentY += fire.velocityY * dt * weight;
    if (fire.currentY >= top) {
        fire.currentY = top;
        fire.velocityY = -FireData::Speed;
    } else if (fire.currentY <= FloorY) {
        fire.currentY = FloorY;
        fire.velocityY = FireData::Speed;
    }
}

void DataHandler::moveMissile(MissileData& missile, float dt, float weight) {
    missile.currentX += missile.velocityX * dt * weight;
}
