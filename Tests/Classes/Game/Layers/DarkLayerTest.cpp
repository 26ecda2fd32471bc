/*
 * Checks a dark overlay with a round opening by reading pixels on both sides of the rim, and
 * checks which updateScale call reports the end of a scaleTo move.
 */
#include "Classes/Game/Layers/Play/DarkLayer.h"

#include "Engine/Scene/ColorLayer.h"
#include "Tests/Support/ViewTest.h"

using namespace engine;
using Curtain = ViewTest;

TEST_F(Curtain, ClosesInOnItsSpotAndSaysSoOnce) {
    const Point spot{100, 160};
    auto* curtain = DarkLayer::create({{}, windowSize()}, spot);
    ColorLayer* paper = ColorLayer::create(White);
    paper->addChild(curtain);
    showAlone(paper);
    const auto expectRadius = [&](float radius) {
        EXPECT_EQ(colorAt(spot + Point{radius - 3, 0}), (Color{220, 220, 220})) << radius;
        EXPECT_EQ(colorAt(spot + Point{radius + 3, 0}), Black) << radius;
    };

    EXPECT_FALSE(curtain->updateScale(1));
    expectRadius(240);
    curtain->scaleTo(1.5f, 50);
    // Half of the 1.5 seconds gives half of the way: 240 - (240 - 50) / 2 = 145. The next call
    // overshoots the time and must stop at 50.
    EXPECT_FALSE(curtain->updateScale(0.75f));
    expectRadius(145);
    EXPECT_TRUE(curtain->updateScale(1));
    EXPECT_FALSE(curtain->updateScale(1));
    expectRadius(50);
}

TEST_F(Curtain, MoveOfNoTimeOrDistanceEndsAtOnceAndANegativeOneNeverStarts) {
    for (auto [seconds, radius, ends] : {std::tuple{0.f, 50.f, true},
                                         {1.f, 240.f, true},
                                         {0.f, 240.f, true},
                                         {-1.f, 50.f, false},
                                         {1.f, -1.f, false}}) {
        auto* curtain = DarkLayer::create({{}, windowSize()}, {});
        curtain->scaleTo(seconds, radius);
        EXPECT_EQ(curtain->updateScale(StepSeconds), ends);
        // Whether the move has ended or did not start, a later long update must report nothing.
        EXPECT_FALSE(curtain->updateScale(10));
    }
}
