#pragma once

#include <cmath>

namespace engine {

// A position or an offset in design units: x grows to the right, y upward.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;

    float distanceTo(Point other) const {
        const Point offset = other - *this;
        return std::sqrt(offset.x * offset.x + offset.y * offset.y);
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// A box whose origin is its lower left corner. Its edges belong to it.
struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }

    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
                 other.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Points of a box, as fractions of its size.
namespace Anchor {
inline constexpr Point BottomLeft{0, 0};
inline constexpr Point Bottom{0.5f, 0};
inline constexpr Point BottomRight{1, 0};
inline constexpr Point Left{0, 0.5f};
inline constexpr Point Centre{0.5f, 0.5f};
inline constexpr Point Right{1, 0.5f};
inline constexpr Point TopLeft{0, 1};
inline constexpr Point Top{0.5f, 1};
inline constexpr Point TopRight{1, 1};
}  // namespace Anchor

}  // namespace engine
