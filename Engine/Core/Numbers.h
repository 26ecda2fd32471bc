#pragma once

#include <limits>

namespace engine {

// Cuts toward zero like a cast, but saturates where the cast would be undefined. NaN gives 0.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value > Limits::min() && value < Limits::max()) return static_cast<int>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

// The sum, held at the end of the range where it would run past it.
constexpr int addSaturating(int value, int more) { return toInt(static_cast<double>(value) + more); }

}  // namespace engine
