/*
 * Fills both tables with one entry per whole degree, so that a lookup needs no trigonometry of its
 * own.
 */
#include "Classes/App/Services/TrigonManager.h"

bool TrigonManager::initTrigon() {
    constexpr double RadiansPerDegree = 0.017453292519943295;
    for (int degree = 0; degree < FullTurn; ++degree) {
        const auto radians = static_cast<float>(degree * RadiansPerDegree);
        sinTable[degree] = std::sin(radians);
        cosTable[degree] = std::cos(radians);
    }
    return true;
}
