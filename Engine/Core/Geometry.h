#pragma once

#include <algorithm>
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
    // True also of boxes that only meet at an edge or a corner, as edges belong to both.
    constexpr bool intersects(const Rect& other) const {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
                 other.maxY() < minY());
    }
    // Strictly: boxes that only meet at an edge share no area.
    constexpr bool sharesAreaWith(const Rect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    constexpr bool covers(const Rect& other) const {
        return minX() <= other.minX() && minY() <= other.minY() && maxX() >= other.maxX() &&
               maxY() >= other.maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The part that two boxes share; of no width or height where they share none.
constexpr Rect overlap(Rect a, Rect b) {
    const Point corner{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {corner,
            {std::max(std::min(a.maxX(), b.maxX()) - corner.x, 0.f),
             std::max(std::min(a.maxY(), b.maxY()) - corner.y, 0.f)}};
}

// The least box that holds both.
constexpr Rect unite(Rect a, Rect b) {
    const Point corner{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {corner, {std::max(a.maxX(), b.maxX()) - corner.x, std::max(a.maxY(), b.maxY()) - corner.y}};
}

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
