#include "Classes/Game/Layers/Stage/ObjectsLayer.h"

#include "Classes/Game/Model/DataHandler.h"
#include "Classes/Game/Sprites/Effects/Effects.h"
#include "Classes/Game/Sprites/Enemies/TriangleNode.h"
#include "Classes/Game/Sprites/PipeSprite.h"
#include "Classes/Game/Sprites/Terrain/BarNode.h"
#include "Classes/Game/Sprites/Terrain/BlockNode.h"
#include "Classes/Game/Sprites/Terrain/ConveyorNode.h"
#include "Classes/Game/Sprites/Terrain/LiftNode.h"
#include "Classes/Game/Sprites/Terrain/RailNode.h"
#include "Classes/Game/Sprites/Terrain/SliderNode.h"

using namespace engine;

namespace {

Point onFloor(Point position) { return {position.x, StageMetrics::FloorY}; }

std::vector<PipeData> pipesOf(const SwitcherData& switcher) {
    if (switcher.isStart) return {};
    return {{.position = switcher.entrance}, {.position = switcher.exit}};
}

}  // namespace

void ObjectsLayer::scrollObjects(float scrolled) {
    setX(-scrolled);
    if (delegate) delegate->scrollObjects(scrolled);
}

void ObjectsLayer::setBossSkin(bool on) {
    bossSkin = on;
    if (delegate) delegate->setBossSkin(on);
}

// --- Terrain

void ObjectsLayer::setObject(const GroundData& ground) {
    const auto [width, height] = ground.size;
    grounds.add(ground, GroundNode::create(width, height, true, bossSkin), onFloor(ground.position));
}

void ObjectsLayer::setObject(const BarData& bar) { bars.add(bar, BarNode::create(bar.size.width, bossSkin)); }

void ObjectsLayer::setObject(const ScaffoldData& scaffold) {
    scaffolds.add(scaffold, GroundNode::create(scaffold.size.width, scaffold.size.height, false, bossSkin));
}

void ObjectsLayer::setObject(const BlockData& block) {
    blocks.add(block, BlockNode::create(block.columns, block.rows, bossSkin));
}

void ObjectsLayer::setObject(const RockData& rock) {
    rocks.add(rock, RockNode::create(rock.size.width, rock.currentHeight));
}

void ObjectsLayer::setObject(const ConveyorData& conveyor) {
    conveyors.add(conveyor, ConveyorNode::create());
}

void ObjectsLayer::setObject(const SliderData& slider) {
    sliders.add(slider, SliderNode::create(slider.length));
}

void ObjectsLayer::setObject(const LiftData& lift) { lifts.add(lift, LiftNode::create()); }

void ObjectsLayer::setObject(const RailData& rail) {
    rails.add(rail, RailNode::create(rail.size.width, rail.size.height, true));
}

void ObjectsLayer::setObject(const AtlantisData& atlantis) {
    AtlantisNode* node = AtlantisNode::create(atlantis.size.width, atlantis.size.height, bossSkin);
    atlantises.add(atlantis, node, onFloor(atlantis.position))->flicker();
}

void ObjectsLayer::startShakeRock(const RockData& rock) {
    if (auto* node = rocks.find(rock)) node->startShake();
}

void ObjectsLayer::endShakeRock(const RockData& rock) {
    if (auto* node = rocks.find(rock)) node->endShake();
}

void ObjectsLayer::resizeRock(const RockData& rock) {
    if (auto* node = rocks.find(rock)) node->resize(rock.currentHeight);
}

void ObjectsLayer::moveConveyor(const ConveyorData& conveyor) {
    if (auto* node = conveyors.find(conveyor)) node->setX(conveyor.currentX);
}

void ObjectsLayer::moveLift(const LiftData& lift) {
    if (auto* node = lifts.find(lift)) node->setPosition({lift.currentX, lift.currentY});
}

void ObjectsLayer::hideAtlantis(const AtlantisData& atlantis) {
    if (auto* node = atlantises.find(atlantis)) node->hide();
}

// --- Enemies

void ObjectsLayer::setObject(const TriangleData& row) {
    triangles.add(row, TriangleNode::create(row, bossSkin),
                  row.position - TriangleData::TriangleSize.centre());
}

void ObjectsLayer::setObject(const SpikeData& spike) {
    spikes.add(spike, Sprite::create(bossSkin ? "main_enemy_2_boss.png" : "main_enemy_2.png"));
}

void ObjectsLayer::setObject(const BombData& bomb) {
    bombs.add(bomb, BombSprite::create(bossSkin), {bomb.currentX, bomb.currentY});
}

void ObjectsLayer::setObject(const GhostData& ghost) {
    const float x = ghost.kind == GhostKind::Drifting ? ghost.currentX : ghost.position.x;
    ghosts.add(ghost, GhostNode::create(ghost), {x, ghost.position.y});
}

void ObjectsLayer::setObject(const FireData& fire) { fires.add(fire, FireNode::create(fire.length)); }

void ObjectsLayer::setObject(const MissileData& missile) {
    missiles.add(missile, MissileSprite::create(bossSkin), {missile.currentX, missile.position.y});
}

void ObjectsLayer::moveBomb(const BombData& bomb) {
    if (auto* node = bombs.find(bomb)) node->move(bomb);
}

void ObjectsLayer::driftGhost(const GhostData& ghost) {
    if (auto* node = ghosts.find(ghost)) node->drift(ghost);
}

void ObjectsLayer::hideGhost(const GhostData& ghost) {
    if (auto* node = ghosts.find(ghost)) node->hide();
}

void ObjectsLayer::showGhost(const GhostData& ghost) {
    if (auto* node = ghosts.find(ghost)) node->show();
}

void ObjectsLayer::turnGhost(const GhostData& ring) {
    if (auto* node = ghosts.find(ring)) node->turn(ring);
}

void ObjectsLayer::moveFire(const FireData& fire) {
    if (auto* node = fires.find(fire)) node->move(fire);
}

void ObjectsLayer::moveMissile(const MissileData& missile) {
    if (auto* node = missiles.find(missile)) node->move(missile);
}

// --- Fixtures

void ObjectsLayer::setObject(const SpringData& spring) { springs.add(spring, SpringSprite::create()); }

void ObjectsLayer::expandSpring(const SpringData& spring) {
    if (auto* node = springs.find(spring)) node->expand();
}

void ObjectsLayer::setObject(const SwitcherData& switcher) {
    for (const PipeData& pipe : pipesOf(switcher)) setObject(pipe);
}

void ObjectsLayer::removeObject(const SwitcherData& switcher) {
    for (const PipeData& pipe : pipesOf(switcher)) removeObject(pipe);
}

void ObjectsLayer::setObject(const PipeData& pipe) {
    pipes.add(pipe, PipeSprite::create(PipeSprite::Half::Back, pipe.direction, bossSkin));
    if (delegate) delegate->setObject(pipe);
}

void ObjectsLayer::removeObject(const PipeData& pipe) {
    if (delegate) delegate->removeObject(pipe);
    pipes.remove(pipe);
}

void ObjectsLayer::setObject(const GoalData& goal) {
    constexpr Point BehindFlag{60, 0};
    if (!DataHandler::isGoalActive(goal) || child(Goal)) return;
    standOnce(Goal, bossSkin ? "main_goal_boss.png" : "main_goal_flag.png", goal.position);
    if (!bossSkin) standOnce(Princess, "main_goal_princess.png", goal.position + BehindFlag);
}

void ObjectsLayer::removeObject(const GoalData&) {
    removeTagged(Goal);
    removeTagged(Princess);
}

void ObjectsLayer::setObject(const BestRecord& best) {
    standOnce(Marker, "main_bestscore.png", {float(best.position), 0});
}

void ObjectsLayer::removeObject(const BestRecord&) { removeTagged(Marker); }

void ObjectsLayer::standOnce(Tag tag, const char* frameName, Point foot) {
    if (!child(tag)) addTagged(Sprite::create(frameName), tag, foot, Anchor::Bottom);
}

void ObjectsLayer::removeTagged(Tag tag) {
    if (Node* node = child(tag)) node->removeFromParent();
}

// --- Effects

void ObjectsLayer::showJumpEffect(const Point& position) { Effects::showJump(*this, position); }

void ObjectsLayer::showFlyEffect(const Point& position, bool isRising) {
    Effects::showFly(*this, position, isRising);
}

void ObjectsLayer::onReportObjectsCollision(const Rect& rect) { Effects::markCollision(*this, rect); }
