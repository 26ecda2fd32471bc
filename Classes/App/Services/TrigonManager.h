#pragma once

#include <array>
#include <cmath>

#include "Engine/Core/Geometry.h"

// Sines and cosines of whole degrees. Every circular motion in the game steps by these.
class TrigonManager {
public:
    static constexpr int FullTurn = 360;
    using Table = std::array<float, FullTurn>;

    static TrigonManager* getInstance() {
        static TrigonManager instance;
        return &instance;
    }
    bool init() { return initTrigon(); }
    bool initTrigon();

    float sin(float degrees) const { return getValue(sinTable, degrees); }
    float cos(float degrees) const { return getValue(cosTable, degrees); }
    static float getValue(const Table& table, float degrees) { return table[wholeDegree(degrees)]; }

    // The angle is counter-clockwise from the right.
    engine::Point pointOnCircle(engine::Point centre, float radius, float degrees) const {
        const int degree = wholeDegree(degrees);
        return centre + engine::Point{cosTable[degree], sinTable[degree]} * radius;
    }

private:
    TrigonManager() { init(); }

    // Cut toward zero and wrapped into one turn. An angle that is not finite counts as 0.
    static int wholeDegree(float degrees) {
        constexpr float FitsAnInt = 1e9f;  // fmod is exact but slow, so only larger angles pay for it
        if (!(std::abs(degrees) <= FitsAnInt))
            degrees = std::isfinite(degrees) ? std::fmod(degrees, FullTurn) : 0;
        const int degree = static_cast<int>(degrees) % FullTurn;
        return degree < 0 ? degree + FullTurn : degree;
    }

    Table sinTable;
    Table cosTable;
};
