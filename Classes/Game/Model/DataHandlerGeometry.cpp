/*
 * Computes the boxes of objects from the counts, lengths and radii in their records, and the
 * anchor of a triangle row.
 */
#include <algorithm>

#include "Classes/Game/Model/DataHandler.h"

using engine::Point;
using engine::Size;

namespace {

float lengthOf(int cells) { return static_cast<float>(cells) * CellSize; }

}  // namespace

Size DataHandler::getObjectsSize(const BlockData& block) {
    return {lengthOf(block.columns), lengthOf(block.rows)};
}

Size DataHandler::getObjectsSize(const SliderData& slider) { return {lengthOf(slider.length), lengthOf(1)}; }

Size DataHandler::getObjectsSize(const TriangleData& row) {
    return {TriangleData::TriangleSize.width * std::max(row.count, 0), TriangleData::TriangleSize.height};
}

Size DataHandler::getObjectsSize(const GhostData& ghost) {
    // A RingOf2 with radius 70 gets 21 + 140 = 161 by 160, room for whole ghosts centred on the
    // circle.
    const float diameter = ghost.isRing() ? 2 * ghost.radius : 0;
    return {GhostData::BodySize.width + diameter, GhostData::BodySize.height + diameter};
}

Size DataHandler::getObjectsSize(const FireData& fire) {
    return {FireData::FlameSize.width, FireData::FlameSize.height * fire.length};
}

Size DataHandler::getObjectsSize(const GoalData&) { return {17, 173}; }

Size DataHandler::getObjectsSize(const SwitcherData&) {
    return {273, StageMetrics::TopY - StageMetrics::FloorY};
}

Point DataHandler::getObjectsAnchor(const TriangleData& row) {
    // Puts the anchor on the centre of the leftmost triangle, which `position` holds: 4 triangles
    // are 88 wide, and 0.125 of that is 11, half a triangle.
    return {static_cast<float>(0.5 / std::max(row.count, 1)), 0.5f};
}
