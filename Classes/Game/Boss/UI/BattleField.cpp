#include "Classes/Game/Boss/UI/BattleField.h"

#include <algorithm>
#include <cmath>

#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Layers/Background/BackLayer.h"
#include "Classes/Game/Sprites/Terrain/BlockNode.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr int CastleBackground = 5;  // a type of BackLayer

}  // namespace

bool BattleSurround::init(Rect box) {
    field = box;
    const auto [left, bottom] = field.origin;
    const auto [width, height] = field.size;
    const float scale = width / BattleMetrics::FieldWidth;
    const auto [windowWidth, windowHeight] = windowSize();
    const float right = left + width, top = bottom + height;
    if (left > 0) {
        addMirror({{0, 0}, {left, windowHeight}}, {left, bottom}, {-scale, scale});
        addMirror({{right, 0}, {windowWidth - right, windowHeight}}, {right + width, bottom},
                  {-scale, scale});
    }
    if (bottom > 0) {
        addMirror({{0, 0}, {windowWidth, bottom}}, {left, bottom}, {scale, -scale});
        above =
            addMirror({{0, top}, {windowWidth, windowHeight - top}}, {left, top + height}, {scale, -scale});
    }
    return true;
}

HoleNode* BattleSurround::addMirror(Rect part, Point position, Point scale) {
    // Only the window around the part has a stencil.
    Node* around = Node::create();
    const auto [x, y] = part.origin;
    const auto [width, height] = part.size;
    const auto [windowWidth, windowHeight] = windowSize();
    for (const Rect box :
         {Rect{{0, 0}, {x, windowHeight}}, Rect{{x + width, 0}, {windowWidth - x - width, windowHeight}},
          Rect{{x, 0}, {width, y}}, Rect{{x, y + height}, {width, windowHeight - y - height}}}) {
        if (box.size.width > 0 && box.size.height > 0) around->addChild(ColorLayer::create(Black, 255, box));
    }
    HoleNode* window = HoleNode::create();
    window->setStencil(around);
    BackLayer* mirror =
        window->addPlaced(BackLayer::create(CastleBackground, BattleMetrics::FieldWidth), position, {});
    mirror->setScaleX(scale.x);
    mirror->setScaleY(scale.y);
    addChild(window);
    mirrors.push_back(mirror);
    return window;
}

void BattleSurround::laySideFloors(const Node* scrolling) {
    if (field.origin.x <= 0) return;
    floorScroll = scrolling;
    // One cell more than the strip holds, for the cells' shift as the floor scrolls.
    const int columns = static_cast<int>(std::ceil(field.origin.x / CellSize)) + 2;
    const int rows = static_cast<int>(std::ceil((BattleMetrics::FloorTop - StageMetrics::FloorY) / CellSize));
    const float lastCell = field.origin.x + std::floor(field.size.width / CellSize) * CellSize;
    for (const float x : {field.origin.x + CellSize - float(columns * CellSize), lastCell}) {
        BlockNode* floor = BlockNode::create(columns, rows, true);
        addPlaced(floor, {x, field.origin.y + StageMetrics::FloorY}, {});
        sideFloors.push_back({floor, x});
    }
}

void BattleSurround::raiseWalls(const DataMatrix<BlockData>& blocks) {
    if (!above) return;
    const float scale = field.size.width / BattleMetrics::FieldWidth;
    const float fieldTop = field.size.height / scale;
    const float bandHeight = windowSize().height - field.origin.y - field.size.height;
    const int rows = static_cast<int>(std::ceil(bandHeight / (scale * CellSize)));
    for (const auto& [x, column] : blocks) {
        for (const auto& [y, block] : column) {
            if (block.position.y + float(block.rows * CellSize) < fieldTop) continue;
            BlockNode* wall = BlockNode::create(block.columns, rows, true);
            wall->setScale(scale);
            above->addPlaced(wall, field.origin + Point{block.position.x, fieldTop} * scale, {});
        }
    }
}

void BattleSurround::update(float dt, float weight) {
    // The field's floor is laid in whole cells from the start of the battle, and scrolls with its objects.
    const float shift = floorScroll ? std::fmod(floorScroll->position().x, float(CellSize)) : 0;
    for (const auto& [floor, x] : sideFloors) floor->setX(x + shift);
    if (fieldBackdrop) fieldBackdrop->update(dt, weight);
    for (BackLayer* mirror : mirrors) mirror->update(dt, weight);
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
    const Size window = windowSize();
    const float scale = std::min(1.f, window.width / BattleMetrics::FieldWidth);
    setSize({BattleMetrics::FieldWidth, window.height});
    setScale(scale);
    setPosition({(window.width - scale * BattleMetrics::FieldWidth) / 2, window.height * (1 - scale) / 2});
    return true;
}

Rect BattleField::box() const { return {position(), {size().width * scaleX(), size().height * scaleY()}}; }

BattleSurround* BattleField::createSurround() const {
    return box() == Rect{{}, windowSize()} ? nullptr : BattleSurround::create(box());
}
