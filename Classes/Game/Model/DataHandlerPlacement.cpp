/*
 * Gives new records their first values from a point, and ties goals, switchers and lifts to the
 * ground or rail that carries them. Ground, atlantis and rock share one shape: they stand on the
 * floor line and reach up to the point. Whatever depends on a ground or rail is computed from its
 * current place and size, so that one has to be placed first. A new stage begins with a default
 * ground and a default switcher, both under key 0.
 */
#include <algorithm>

#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Numbers.h"

using engine::Point;
using engine::toInt;
using namespace StageMetrics;

namespace {

constexpr float LowestGround = 76;
constexpr float NarrowestGround = 25;

// A floor piece that reaches up to the point.
void placeFloorPiece(auto& piece, Point point, float width) {
    piece.position = {point.x, FloorY};
    // A point less than 76 above the floor line, or below it, still gives a piece 76 high.
    piece.size = {width, std::max(point.y - FloorY, LowestGround)};
}

}  // namespace

void DataHandler::initObjectData(GroundData& ground, Point point) {
    placeFloorPiece(ground, point, NarrowestGround);
}

void DataHandler::initObjectData(AtlantisData& atlantis, Point point) {
    placeFloorPiece(atlantis, point, NarrowestGround);
}

void DataHandler::initObjectData(RockData& rock, Point point) {
    placeFloorPiece(rock, point, NarrowestGround);
    rock.currentHeight = rock.size.height;
}

void DataHandler::initObjectData(RailData& rail, Point point) {
    rail = {.position = point, .size = {100, 0}};
}

void DataHandler::initObjectData(FireData& fire, Point point) {
    fire.position = point;
    fire.currentY = point.y;
}

void DataHandler::initObjectData(MissileData& missile, Point point) {
    missile.position = point;
    missile.currentX = point.x;
}

void DataHandler::initObjectDataAsGoal(GroundData& ground, Point point) {
    constexpr float Width = 320;
    placeFloorPiece(ground, point, Width);
}

void DataHandler::initObjectDataAsSwitcher(GroundData& ground, Point point) {
    constexpr float Width = 600;
    placeFloorPiece(ground, point, Width);
}

void DataHandler::initObjectDataWithGround(GoalData& goal, const GroundData& ground) {
    constexpr float RunUp = 240;
    goal.position = {ground.position.x + RunUp, ground.size.height + (FloorY - ThickMargin)};
    // Cut to an int like the keys of a sequence, so that the ground can be found by it.
    goal.groundKey = toInt(ground.position.x);
}

void DataHandler::initObjectDataWithGround(SwitcherData& switcher, const GroundData& ground) {
    constexpr float RunUp = 300;
    const float y = ground.position.y + ground.size.height - ThickMargin;
    switcher.positionX = ground.position.x + RunUp;
    switcher.entrance = {switcher.positionX - SwitcherData::PipeDistance, y};
    switcher.exit = {switcher.positionX + SwitcherData::PipeDistance, y};
    switcher.groundKey = toInt(ground.position.x);
    // Ground with key 0 begins the stage, so the switcher moves back to its left edge. Elsewhere,
    // ground at x 1000 gives positionX 1300, with the pipes at 1194 and 1406.
    if (switcher.groundKey == 0) {
        switcher.isStart = true;
        switcher.positionX = ground.position.x;
    }
}

void DataHandler::initObjectDataWithRail(LiftData& lift, const RailData& rail) {
    lift.size = LiftData{}.size;
    // Computed from the size, which therefore has to be reset to its default first.
    lift.position = rail.position - lift.size.centre();
    lift.railX = toInt(rail.position.x);
    lift.railY = toInt(rail.position.y);
}

GroundData DataHandler::getDefaultStartGround() { return {.size = {480, LowestGround}}; }

SwitcherData DataHandler::getDefaultStartSwitcher() {
    SwitcherData start;
    start.isStart = true;
    start.groundKey = 0;
    return start;
}

bool DataHandler::initObjectsData(ObjectsData& stage) {
    insert(stage, getDefaultStartGround(), 0);
    insert(stage, getDefaultStartSwitcher(), 0);
    return true;
}
