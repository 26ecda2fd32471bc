#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance: the system's, until a test or a replay seeds it.
class Random {
public:
    static std::uint32_t next();
    // From `low` up to but not including `high`; `low` itself when that range is empty.
    static int between(int low, int high);
    static void seed(std::uint32_t value);
};

}  // namespace engine
