/*
 * Compares the sine and cosine of odd angles with those of the whole degree they are cut to.
 */
#include "Classes/App/Services/TrigonManager.h"

#include <cmath>

TEST(TrigonManager, AnyAngleIsCutToAWholeDegreeOfOneTurn) {
    const TrigonManager& trigon = *TrigonManager::getInstance();
    EXPECT_EQ(trigon.sin(90), 1);
    EXPECT_NEAR(trigon.cos(90), -4.37e-8, 1e-10);

    // 450.7 less one turn is 90.7, cut to 90; -0.9 is cut towards zero, so it gives 0 and not 359.
    const std::pair<float, float> cases[] = {{450.7f, 90}, {-90, 270},   {-0.9f, 0},    {359.99f, 359},
                                             {1e10f, 280}, {-1e10f, 80}, {INFINITY, 0}, {NAN, 0}};
    for (const auto& [angle, degree] : cases) {
        EXPECT_EQ(trigon.sin(angle), trigon.sin(degree)) << angle;
        EXPECT_EQ(trigon.cos(angle), trigon.cos(degree)) << angle;
    }
}
