#include "Classes/App/Services/TrigonManager.h"

#include <cmath>

#include "Engine/Core/Numbers.h"

TrigonManager* TrigonManager::getInstance() {
    static TrigonManager instance;
    return &instance;
}

bool TrigonManager::initTrigon() {
    constexpr double RadiansPerDegree = 0.017453292519943295;
    for (int degree = 0; degree < FullTurn; ++degree) {
        const auto radians = static_cast<float>(degree * RadiansPerDegree);
        sinTable[degree] = std::sin(radians);
        cosTable[degree] = std::cos(radians);
    }
    return true;
}

float TrigonManager::getValue(const Table& table, float degrees) {
    constexpr float FitsAnInt = 1e9f;  // fmod is exact but slow, so only larger angles pay for it
    if (std::abs(degrees) > FitsAnInt) degrees = std::fmod(degrees, float{FullTurn});
    const int degree = engine::toInt(degrees) % FullTurn;
    return table[degree < 0 ? degree + FullTurn : degree];
}
