#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {

// Maps one coordinate space into another: where its two unit axes and its origin come to lie.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    Point direction(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
    Point operator()(Point point) const { return origin + direction(point); }

    // First `inner`, then this one.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    // Neither turned nor slanted: an upright box stays one, though it may be mirrored.
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    Point undo(Point point) const {
        const Point offset = point - origin;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                (offset.y * xAxis.x - offset.x * xAxis.y) / area};
    }

    // The upright box around a mapped box that had its lower left corner at `corner`.
    Rect bounds(Point corner, Size size) const {
        const Point across = xAxis * size.width;
        const Point up = yAxis * size.height;
        const auto belowZero = [](float value) { return value < 0 ? value : 0; };
        const Point overhang{belowZero(across.x) + belowZero(up.x), belowZero(across.y) + belowZero(up.y)};
        return {(*this)(corner) + overhang,
                {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
    }
};

}  // namespace engine
