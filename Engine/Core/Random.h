#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance: the system's, until a test or a replay seeds it.
class Random {
public:
    static std::uint32_t next();
    static void seed(std::uint32_t value);
};

}  // namespace engine
