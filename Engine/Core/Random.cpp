#include "Engine/Core/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937> seeded;

}  // namespace

std::uint32_t Random::next() { return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random(); }

void Random::seed(std::uint32_t value) { seeded.emplace(value); }

}  // namespace engine
