#pragma once

#include <array>

// Sines and cosines of whole degrees. Every circular motion in the game steps by these.
class TrigonManager {
public:
    static constexpr int FullTurn = 360;
    using Table = std::array<float, FullTurn>;

    static TrigonManager* getInstance();
    bool init() { return initTrigon(); }
    bool initTrigon();

    float sin(float degrees) const { return getValue(sinTable, degrees); }
    float cos(float degrees) const { return getValue(cosTable, degrees); }
    // The angle is cut toward zero and wrapped; one that is not finite counts as 0.
    static float getValue(const Table& table, float degrees);

private:
    TrigonManager() { init(); }

    Table sinTable;
    Table cosTable;
};
