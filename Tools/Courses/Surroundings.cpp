/*
 * Takes a snapshot of the boxes around the hero at one moment of a replay and measures his free
 * room from it. The constructor sets his body first, because each box is checked against it as it
 * is added. Platforms and enemies are kept apart: both bound the open height alike, but clearance
 * lets him stand on a platform, while an enemy counts from every side.
 */
#include "Tools/Courses/Surroundings.h"

#include <algorithm>

#include "Classes/Game/Model/Utils/ObjectsHandler.h"

using namespace engine;
using namespace StageMetrics;

Surroundings::Surroundings(const StageReplay& replay) {
    const PlayerData& hero = replay.hero();
    body = {{hero.backX(), hero.positionY}, {hero.backWidth + hero.frontWidth, hero.bodyHeight}};
    isSkyDeadly = hero.actionType != ActionType::SingleJump;
    facesFront = hero.direction > 0;
    addPlatforms(*replay.run().getActiveObjects());
    addEnemies(*replay.run().getActiveObjects());
}

float Surroundings::openHeight() const {
    const float middle = body.minY() + body.size.height / 2;
    float bottom = FloorY, top = TopY;
    for (const auto* boxes : {&platforms, &enemies}) {
        for (const Rect& box : *boxes) {
            if (box.maxX() < body.minX() || box.minX() > body.maxX()) continue;
            // Only a box that lies wholly above his middle lowers the top. One that reaches across
            // the middle raises the bottom instead, so the result can be negative.
            if (box.minY() > middle) {
                top = std::min(top, box.minY());
            } else {
                bottom = std::max(bottom, box.maxY());
            }
        }
    }
    return top - bottom;
}

float Surroundings::clearance() const {
    constexpr float DeepestFooting = 5;  // he stands 4 deep, and a rock may have grown since
    // Starting from Reach caps the result at 36 when nothing is near.
    float least = std::min(Reach, body.minY() - FloorY);
    if (isSkyDeadly) least = std::min(least, std::max(0.f, TopY - body.maxY()));
    for (const Rect& enemy : enemies) least = std::min(least, distanceTo(enemy));
    for (const Rect& platform : platforms) {
        // Once his leading edge has passed the platform's far edge, it can no longer block him.
        const bool isLeftBehind = facesFront ? platform.maxX() < body.maxX() : platform.minX() > body.minX();
        if (isLeftBehind) continue;
        // With his feet at most 5 below the top he counts as above, as at 96 over a top of 100,
        // and only the corner that he meets first is measured. The whole box would give 0 all the
        // while he stands sunk in it.
        const bool isAbove = body.minY() >= platform.maxY() - DeepestFooting;
        const Rect nearCorner{{facesFront ? platform.minX() : platform.maxX(), platform.maxY()}, {}};
        least = std::min(least, distanceTo(isAbove ? nearCorner : platform));
    }
    return least;
}

void Surroundings::addPlatforms(ObjectsData& objects) {
    const auto addStill = [this](const auto& record) {
        add(platforms, ObjectsHandler::getObjectRect(record));
    };
    for (const auto& [key, ground] : objects.grounds) addStill(ground);
    for (const auto& [key, rock] : objects.rocks)
        add(platforms, {rock.position, {rock.size.width, rock.currentHeight}});
    forEachRecord(objects.bars, addStill);
    forEachRecord(objects.scaffolds, addStill);
    forEachRecord(objects.blocks, addStill);
    forEachRecord(objects.sliders, addStill);
    forEachRecord(objects.conveyors, [this](const ConveyorData& conveyor) {
        add(platforms, {{conveyor.currentX, conveyor.position.y}, conveyor.size});
    });
    forEachRecord(objects.lifts, [this](const LiftData& lift) {
        add(platforms, {{lift.currentX, lift.currentY}, lift.size});
    });
}

void Surroundings::addEnemies(ObjectsData& objects) {
    const auto addStill = [this](const auto& record) { add(enemies, ObjectsHandler::getObjectRect(record)); };
    forEachRecord(objects.triangles, addStill);
    forEachRecord(objects.spikes, addStill);
    forEachRecord(objects.bombs, [this](const BombData& bomb) {
        addEnemy({bomb.currentX, bomb.currentY}, bomb.BodySize);
    });
    forEachRecord(objects.ghosts, [this](const GhostData& ghost) { addGhost(ghost); });
    forEachRecord(objects.missiles, [this](const MissileData& missile) {
        addEnemy({missile.currentX, missile.position.y}, missile.BodySize);
    });
    forEachRecord(objects.fires, [this](const FireData& fire) {
        Rect column = ObjectsHandler::getObjectRect(fire);
        if (fire.isMoving) column.origin.y = fire.currentY;
        add(enemies, column);
    });
}

void Surroundings::addGhost(const GhostData& ghost) {
    if (ghost.isRing()) {
        // Each angle of a ring is an enemy with its own box, so the gaps between them stay open.
        for (int i = 0; i < std::ssize(ghost.angles); ++i)
            addEnemy(DataHandler::calcGhostPosition(ghost, i), ghost.BodySize);
    } else {
        addEnemy(ghost.kind == GhostKind::Drifting ? Point{ghost.currentX, ghost.currentY} : ghost.position,
                 ghost.BodySize);
    }
}

void Surroundings::addEnemy(Point centre, Size size) { add(enemies, {centre - size.centre(), size}); }

// Only the distance across is checked, since openHeight needs what is over or under him at any
// height. A box exactly Reach away is dropped without loss, as clearance never exceeds Reach.
void Surroundings::add(std::vector<Rect>& boxes, const Rect& box) const {
    if (box.maxX() > body.minX() - Reach && box.minX() < body.maxX() + Reach) boxes.push_back(box);
}

// The gap on an axis is 0 where the two overlap, so 3 across and 4 up give 5, and boxes that
// overlap give 0.
float Surroundings::distanceTo(const Rect& box) const {
    const Point gap{std::max({0.f, box.minX() - body.maxX(), body.minX() - box.maxX()}),
                    std::max({0.f, box.minY() - body.maxY(), body.minY() - box.maxY()})};
    return gap.distanceTo({});
}
