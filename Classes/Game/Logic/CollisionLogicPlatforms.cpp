// Which comparisons are strict, and the order of the arithmetic, decide close calls. Recorded runs
// depend on both.

#include <optional>

#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/HeroBody.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Model/DataHandler.h"

using engine::Point;
using engine::Rect;
using engine::toInt;
using namespace StageMetrics;

namespace {

// Where a platform's side struck the hero, if it did.
using Strike = std::optional<Point>;

struct Path {
    Point start;
    Point end;

    bool crossesRightward(float x) const { return start.x < x && x < end.x; }
    float heightAt(float x) const { return start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x); }
    // Of a rightward path, without dividing.
    bool passesAbove(Point point) const {
        return (end.y - start.y) * (point.x - start.x) > (point.y - start.y) * (end.x - start.x);
    }
    bool passesBelow(Point point) const {
        return (end.y - start.y) * (point.x - start.x) < (point.y - start.y) * (end.x - start.x);
    }
    Path raisedBy(float height) const { return {{start.x, start.y + height}, {end.x, end.y + height}}; }
};

// The hero's move in this update, set against one platform.
class Encounter {
public:
    Encounter(const Rect& box, float margin, const PlayerData& hero, const PlayerData& previous)
        : box(box),
          margin(margin),
          hero(hero),
          previous(previous),
          facesFront(PlayerLogic::getIsPlayersDirectionFront(hero)),
          edge(facesFront ? box.minX() : box.maxX()) {}

    bool landsOnFloorPiece() const {
        if (!isDescending()) return false;
        if (staysWithinSides()) return hero.positionY < box.maxY();
        return HeroBody::lowerHalf(hero).intersects(
            {{box.minX(), box.maxY() - margin}, {box.size.width, margin}});
    }

    Strike strikeOfFloorPiece() const {
        if (!comesFromOutside()) return {};
        if (const Strike strike = strikeOfCorner(HeroBody::feet(hero), shoulderY())) return strike;
        const float sideHeight = box.size.height - 2 * margin - HeroBody::radius(hero);
        if (const Strike strike = strikeOfSide({box.origin, {box.size.width, sideHeight}})) return strike;

        if (!rightwardPath().crossesRightward(edge)) return {};
        const float y = Path{previous.position(), hero.position()}.heightAt(edge);
        return y < shoulderY() ? Strike({edge, y}) : Strike();
    }

    bool landsOnBox() const {
        if (!isDescending()) return false;
        if (overlapsBox()) return previous.positionY >= shoulderY() && hero.positionY <= box.maxY();
        const Path path = rightwardPath();
        return PlayerLogic::isPlayerJumping(hero) && path.crossesRightward(edge) &&
               path.end.y <= box.maxY() && path.passesAbove({edge, box.maxY()});
    }

    bool bumpsHeadOnBox() const {
        if (isDescending()) return false;
        if (staysWithinSides()) return previous.headY() <= box.minY() && hero.headY() >= box.minY();
        const Path path = rightwardPath().raisedBy(hero.bodyHeight);
        return path.crossesRightward(edge) && path.end.y > hemY() && path.passesBelow({edge, hemY()});
    }

    Strike strikeOfBox() const {
        const bool isInUpperHalf = hero.positionY >= box.minY() + box.size.height * 0.5f;
        Strike strike = isInUpperHalf ? strikeOfCorner({hero.positionX, HeroBody::feet(hero).y}, shoulderY())
                                      : strikeOfCorner(HeroBody::head(hero), hemY());
        if (!strike && comesFromOutside())
            strike = strikeOfSide({{box.minX(), hemY()}, {box.size.width, box.size.height - 3 * margin}});
        constexpr float Ankles = 0.1f, Brow = 0.9f;  // of his height
        return strike ? strike : strikeOfCrossing(isInUpperHalf ? Ankles : Brow);
    }

private:
    // The deadly part of a side runs between these two corners.
    float shoulderY() const { return box.maxY() - 2 * margin; }
    float hemY() const { return box.minY() + margin; }

    bool isDescending() const { return hero.velocityY <= 0; }
    bool staysWithinSides() const { return previous.positionX > box.minX() && hero.positionX < box.maxX(); }
    bool overlapsBox() const { return hero.frontX() > box.minX() && hero.positionX < box.maxX(); }
    bool comesFromOutside() const {
        return facesFront ? previous.positionX < edge : previous.positionX > edge;
    }
    Path rightwardPath() const {
        return facesFront ? Path{previous.position(), hero.position()}
                          : Path{hero.position(), previous.position()};
    }

    Strike strikeOfCorner(Point centre, float cornerY) const {
        const Point corner{edge, cornerY};
        const float radius = HeroBody::radius(hero);
        if (!(centre.distanceTo(corner) < radius)) return {};
        LOG_DEBUG("|(%f,%f) - (%f,%f)| < %f", centre.x, centre.y, corner.x, corner.y, radius);
        return HeroBody::midpoint(centre, corner);
    }

    Strike strikeOfSide(const Rect& side) const {
        const Rect body = HeroBody::lowerHalf(hero);
        if (!body.intersects(side)) return {};
        LOG_DEBUG("(%f,%f,%f,%f)&(%f,%f,%f,%f)", body.minX(), body.minY(), body.size.width, body.size.height,
                  side.minX(), side.minY(), side.size.width, side.size.height);
        return Point{body.maxX(), body.minY() + body.size.height * 0.5f};
    }

    // Catches a hero who is fast enough to pass through the side between two updates.
    Strike strikeOfCrossing(float probe) const {
        const Path path = rightwardPath().raisedBy(probe * hero.bodyHeight);
        if (!path.crossesRightward(edge)) return {};
        const bool missedTheCorner = isDescending() && !overlapsBox() && PlayerLogic::isPlayerJumping(hero);
        const float topY = missedTheCorner ? box.maxY() : box.maxY() - margin;
        const auto isOnSide = [&](float y) { return hemY() < y && y < topY; };
        const float y = path.heightAt(edge);
        return isOnSide(path.end.y) && isOnSide(y) ? Strike({edge, y}) : Strike();
    }

    const Rect box;
    const float margin;
    const PlayerData& hero;
    const PlayerData& previous;
    const bool facesFront;
    const float edge;  // the x of the side that he is heading for
};

void land(PlayerData& hero, const Rect& box, float margin) {
    hero.positionY = box.maxY() - margin;
    PlayerLogic::setPlayerWalk(hero);
}

void bumpHead(PlayerData& hero, const Rect& box) {
    hero.positionY = box.minY() - hero.bodyHeight;
    hero.velocityY = -hero.velocityY;
    hero.isHeadBumped = true;
}

bool suffer(Strike strike, const Rect& box, PlayerData& hero, const PlayerData& previous, Point& damage) {
    if (!strike) return false;
    LOG_DEBUG("%d->%d killed by %d", toInt(previous.positionX), toInt(hero.positionX), toInt(box.minX()));
    damage = *strike;
    HeroBody::kill(hero, damage);
    return true;
}

bool checkFloorPiece(auto& piece, float height, PlayerData& hero, const PlayerData& previous, Point& damage) {
    const Rect box{{piece.position.x, FloorY}, {piece.size.width, height}};
    const Encounter encounter(box, ThickMargin, hero, previous);
    piece.isStoodOn = encounter.landsOnFloorPiece();
    if (!piece.isStoodOn) return suffer(encounter.strikeOfFloorPiece(), box, hero, previous, damage);
    land(hero, box, ThickMargin);
    return false;
}

bool checkFixedBox(auto& record, float margin, PlayerData& hero, const PlayerData& previous, Point& damage) {
    const auto [width, height] = DataHandler::getObjectsSize(record);
    return CollisionLogic::checkPlayerCollision(record, hero, previous, width, height, margin, damage);
}

}  // namespace

bool CollisionLogic::checkPlayerCollision(GroundData& ground, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    return checkFloorPiece(ground, ground.size.height, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(RockData& rock, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    return checkFloorPiece(rock, rock.currentHeight, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(BarData& bar, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    return checkFixedBox(bar, ThinMargin, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(ScaffoldData& scaffold, PlayerData& hero,
                                          const PlayerData& previous, Point& damage) {
    return checkFixedBox(scaffold, ThickMargin, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(BlockData& block, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    return checkFixedBox(block, ThinMargin, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(SliderData& slider, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    return checkFixedBox(slider, ThinMargin, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(ConveyorData& conveyor, PlayerData& hero,
                                          const PlayerData& previous, Point& damage) {
    const Rect box{{conveyor.currentX, conveyor.position.y}, conveyor.size};
    return checkBox(box, ThinMargin, conveyor.isStoodOn, hero, previous, damage);
}

bool CollisionLogic::checkPlayerCollision(LiftData& lift, PlayerData& hero, const PlayerData& previous,
                                          Point& damage) {
    const Rect box{{lift.currentX, lift.currentY}, lift.size};
    const bool isRidden = previous.isStaying && lift.isStoodOn;
    if (!isRidden) return checkBox(box, ThinMargin, lift.isStoodOn, hero, previous, damage);
    land(hero, box, ThinMargin);
    return false;
}

bool CollisionLogic::checkBox(const Rect& box, float margin, bool& isStoodOn, PlayerData& hero,
                              const PlayerData& previous, Point& damage) {
    const Encounter encounter(box, margin, hero, previous);
    isStoodOn = encounter.landsOnBox();
    if (isStoodOn) {
        land(hero, box, margin);
    } else if (encounter.bumpsHeadOnBox()) {
        bumpHead(hero, box);
    } else {
        return suffer(encounter.strikeOfBox(), box, hero, previous, damage);
    }
    return false;
}
