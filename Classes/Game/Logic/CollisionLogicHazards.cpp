#include <cmath>

#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/HeroBody.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"

using engine::Point;
using engine::Size;
using engine::toInt;

namespace {

float radiusOf(Size size) { return (size.width + size.height) * 0.25f; }

// The part of the hero that faces a hazard.
Point probeFor(const PlayerData& hero, Point centre, float radius) {
    if (centre.y <= hero.positionY) return HeroBody::feet(hero);
    if (centre.y - radius < hero.headY() && hero.headY() < centre.y) return HeroBody::head(hero);
    return HeroBody::waist(hero);
}

void killByHazard(PlayerData& hero, Point probe, Point centre, float radius, Point& damage) {
    LOG_DEBUG("(%d,%d)-%d killed by (%d,%d)-%d", toInt(probe.x), toInt(probe.y),
              toInt(HeroBody::radius(hero)), toInt(centre.x), toInt(centre.y), toInt(radius));
    damage = HeroBody::midpoint(centre, probe);
    HeroBody::kill(hero, damage);
}

bool checkHazard(Point centre, Size size, PlayerData& hero, Point& damage) {
    const float radius = radiusOf(size);
    if (centre.y + radius < hero.positionY || hero.headY() < centre.y - radius) return false;

    const Point probe = probeFor(hero, centre, radius);
    const bool isHit = centre.distanceTo(probe) < radius + HeroBody::radius(hero);
    if (isHit) killByHazard(hero, probe, centre, radius, damage);
    return isHit;
}

bool checkHazards(int count, auto centreOf, Size size, PlayerData& hero, Point& damage) {
    for (int i = 0; i < count; ++i) {
        if (checkHazard(centreOf(i), size, hero, damage)) return true;
    }
    return false;
}

// Spares placing each ghost while the hero is well inside or outside the ring. A ghost that strikes lies
// within the sum of the two radii of the part of him that it meets, and that part lies within
// |bodyHeight/2 - radius| of his waist; one unit more absorbs the rounding.
bool isNearOrbit(const GhostData& ring, const PlayerData& hero) {
    constexpr float Rounding = 1;
    const float radius = HeroBody::radius(hero);
    const float reach = radiusOf(GhostData::BodySize) + radius + std::abs(hero.bodyHeight * 0.5f - radius);
    return std::abs(ring.position.distanceTo(HeroBody::waist(hero)) - ring.radius) < reach + Rounding;
}

bool checkRing(const GhostData& ring, PlayerData& hero, Point& damage) {
    const auto centreOf = [&](int i) { return DataHandler::calcGhostPosition(ring, i); };
    return isNearOrbit(ring, hero) &&
           checkHazards(std::ssize(ring.angles), centreOf, GhostData::BodySize, hero, damage);
}

}  // namespace

bool CollisionLogic::checkPlayerCollision(const TriangleData& row, PlayerData& hero, Point& damage) {
    const auto centreOf = [&](int i) {
        return Point{row.position.x + TriangleData::TriangleSize.width * i, row.position.y};
    };
    return checkHazards(row.count, centreOf, TriangleData::TriangleSize, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const SpikeData& spike, PlayerData& hero, Point& damage) {
    return checkHazard(spike.position, SpikeData::BodySize, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const BombData& bomb, PlayerData& hero, Point& damage) {
    return checkHazard({bomb.currentX, bomb.currentY}, BombData::BodySize, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const GhostData& ghost, PlayerData& hero, Point& damage) {
    switch (ghost.kind) {
        case GhostKind::Still:
        case GhostKind::Blinking: return checkHazard(ghost.position, GhostData::BodySize, hero, damage);
        case GhostKind::Drifting:
            return checkHazard({ghost.currentX, ghost.currentY}, GhostData::BodySize, hero, damage);
        default: return ghost.isRing() && checkRing(ghost, hero, damage);
    }
}

bool CollisionLogic::checkPlayerCollision(const FireData& fire, PlayerData& hero, Point& damage) {
    const float foot = fire.isMoving ? fire.currentY : fire.position.y;
    const auto centreOf = [&](int i) {
        return Point{fire.position.x, foot + (i + 0.5f) * FireData::FlameSize.height};
    };
    return checkHazards(fire.length, centreOf, FireData::FlameSize, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const MissileData& missile, PlayerData& hero, Point& damage) {
    return checkHazard({missile.currentX, missile.position.y}, MissileData::BodySize, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const Point& centre, PlayerData& hero, float width, float height,
                                          Point& damage) {
    return checkHazard(centre, {width, height}, hero, damage);
}

bool CollisionLogic::checkPlayerCollision(const SpringData& spring, const PlayerData& hero) {
    return HeroBody::lowerHalf(hero).intersects(ObjectsHandler::getObjectRect(spring));
}
