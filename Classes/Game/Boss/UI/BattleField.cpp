#include "Classes/Game/Boss/UI/BattleField.h"

#include <algorithm>
#include <cmath>

#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Model/StageMetrics.h"
#include "Classes/Game/Sprites/Terrain/BlockNode.h"
#include "Engine/Render/DrawList.h"

using namespace engine;

bool reachesFieldTop(const BlockData& block, float fieldTop) {
    return block.position.y + float(block.rows * CellSize) >= fieldTop;
}

bool BattleSurround::init(const BattleField& field) {
    view = World::window(field);
    fieldTop = field.size().height;
    return true;
}

void BattleSurround::raiseStone(const DataMatrix<BlockData>& blocks) {
    std::vector<const BlockData*> walls;
    for (const auto& [x, column] : blocks) {
        for (const auto& [y, block] : column) {
            if (reachesFieldTop(block, fieldTop)) walls.push_back(&block);
        }
    }
    if (walls.empty()) return raiseStoneAtTheEnds();
    if (view.maxY() <= fieldTop) return;
    const int rows = static_cast<int>(std::ceil((view.maxY() - fieldTop) / CellSize));
    for (const BlockData* wall : walls)
        addPlaced(BlockNode::create(wall->columns, rows, true), {wall->position.x, fieldTop}, {});
}

// The objects are cut at the field's ends, and in the scrolling battle the gates come in at its right end and
// go out at its left. Stone as wide as a wall beyond each end, from the floor up to the window's top, is what
// they come from behind and go behind.
void BattleSurround::raiseStoneAtTheEnds() {
    if (view.minX() >= 0) return;
    const int columns = static_cast<int>(std::ceil(BattleMetrics::WallWidth / CellSize));
    const int rows = static_cast<int>(std::ceil((view.maxY() - BattleMetrics::FloorTop) / CellSize));
    for (const float x : {-float(columns * CellSize), BattleMetrics::FieldWidth})
        addPlaced(BlockNode::create(columns, rows, true), {x, BattleMetrics::FloorTop}, {});
}

void BattleSurround::laySideFloors(const Node* scrolling) {
    if (view.minX() >= 0) return;
    floorScroll = scrolling;
    sideFloorStrip = addPlaced(make<Node>(), {}, {});
    // One cell more than the room beside the field holds, and the cells that the floors go back by at a time.
    const int columns = static_cast<int>(std::ceil(-view.minX() / CellSize)) + 1 + CellsGoneBack;
    const int rows = static_cast<int>(std::ceil((BattleMetrics::FloorTop - StageMetrics::FloorY) / CellSize));
    const float lastCell = std::floor(BattleMetrics::FieldWidth / CellSize) * CellSize;
    for (const float x : {float((CellsGoneBack - columns) * CellSize), lastCell}) {
        sideFloorStrip->addPlaced(BlockNode::create(columns, rows, true), {x, StageMetrics::FloorY}, {});
        sideFloors.push_back({sideFloorStrip->children().back(), x});
    }
}

// The strip moves with the field's floor, so that between two steps the side floors glide as that floor does,
// and each time it has moved on by three cells the floors leap back by as much within it, to stay beside the
// field.
void BattleSurround::keepSideFloorsInStep() {
    if (!sideFloorStrip) return;
    const float scrolled = floorScroll->position().x;
    const float goneBack = scrolled - std::fmod(scrolled, float(CellsGoneBack * CellSize));
    sideFloorStrip->setX(scrolled);
    for (const auto& [floor, x] : sideFloors) floor->leapTo({x - goneBack, floor->position().y});
}

void BattleSurround::update(float dt, float weight) {
    if (fieldBackdrop) fieldBackdrop->update(dt, weight);
}

void BattleSurround::setNextLayer(int backgroundType) {
    if (fieldBackdrop) fieldBackdrop->setNextLayer(backgroundType);
}

void BattleSurround::moveLayers(float distance) {
    if (fieldBackdrop) fieldBackdrop->moveLayers(distance);
}

void BattleSurround::ringThunder() {
    if (fieldBackdrop) fieldBackdrop->ringThunder();
}

bool BattleField::init() {
    // A unit, a pixel of the design's: less of a strip than that on each side is no frame but a crack.
    constexpr float FramedFrom = 1;
    const Size window = windowSize();
    const float scale = std::min(1.f, window.width / BattleMetrics::FieldWidth);
    isFramed = window.width - BattleMetrics::FieldWidth >= FramedFrom;
    setSize({BattleMetrics::FieldWidth, window.height});
    setScale(scale);
    setPosition(
        {isFramed ? (window.width - BattleMetrics::FieldWidth) / 2 : 0, window.height * (1 - scale) / 2});
    clipRight = BattleMetrics::FieldWidth;
    return true;
}

Rect BattleField::box() const { return {position(), {size().width * scaleX(), size().height * scaleY()}}; }

BattleSurround* BattleField::addSurround(const DataMatrix<BlockData>& blocks) {
    if (!isFramed && !isLower()) return nullptr;
    for (const auto& [x, column] : blocks) {
        for (const auto& [y, block] : column) {
            if (!reachesFieldTop(block, size().height)) continue;
            clipLeft = std::min(clipLeft, block.position.x);
            clipRight = std::max(clipRight, block.position.x + float(block.columns * CellSize));
        }
    }
    auto* surround = BattleSurround::create(*this);
    addChild(surround, World::Background, Surround);
    surround->raiseStone(blocks);
    return surround;
}

void BattleField::renderChildren(DrawList& list, const Brush& brush, float blend) const {
    const Rect whole = list.clip();
    bool isCut = false;
    for (const Node* each : children()) {
        if (isFramed && !isCut && each->zOrder() >= World::Objects) {
            const Rect view = World::window(*this);
            const Rect arena =
                brush.toWindow.bounds({clipLeft, view.minY()}, {clipRight - clipLeft, view.size.height});
            list.setClip(overlap(arena, whole));
            isCut = true;
        }
        each->render(list, brush, blend);
    }
    list.setClip(whole);
}
