#include "Classes/Game/Model/Utils/ObjectsHandler.h"

using engine::Rect;

Rect ObjectsHandler::getObjectRect(const TriangleData& row) {
    return {row.position - TriangleData::TriangleSize.centre(), DataHandler::getObjectsSize(row)};
}

// Centred on the foot of the flag, unlike the box that its anchor gives.
Rect ObjectsHandler::getObjectRect(const GoalData& goal) {
    const engine::Size size = DataHandler::getObjectsSize(goal);
    return {goal.position - size.centre(), size};
}

Rect ObjectsHandler::getObjectRect(const SwitcherData& switcher) {
    return {{switcher.positionX, StageMetrics::FloorY}, DataHandler::getObjectsSize(switcher)};
}
