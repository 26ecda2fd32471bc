/*
 * Draws from arc4random until seed has run, and from a repeatable Mersenne Twister after it.
 */
#include "Engine/Core/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> seeded;

}  // namespace

std::uint32_t Random::next() { return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random(); }

int Random::between(int low, int high) {
    if (low >= high) return low;
    // Subtracted in 64 bits, as the span may exceed an int.
    return static_cast<int>(low + next() % (std::int64_t{high} - low));
}

void Random::seed(std::uint32_t value) { seeded.emplace(value); }

}  // namespace engine
