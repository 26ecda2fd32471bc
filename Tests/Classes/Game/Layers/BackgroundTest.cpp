#include "Classes/App/Look.h"
#include "Classes/Game/Layers/Background/BackGroundsLayer.h"
#include "Classes/Game/Layers/Background/CloudsLayer.h"
#include "Classes/Game/Layers/Background/MountainsLayer.h"
#include "Classes/Game/Layers/Background/StarsLayer.h"
#include "Tests/Support/ViewTest.h"

using namespace engine;
using Background = ViewTest;

namespace {

// Left of the first mountain, and under the clouds.
constexpr Point OpenSky{5, 160};

}  // namespace

TEST_F(Background, TypeChoosesTheSkyAndAnUnknownOneIsDay) {
    for (auto [type, sky] : {std::pair{0, 0}, {3, 3}, {5, 5}, {6, 0}, {-1, 0}}) {
        showAlone(BackGroundsLayer::create(type));
        EXPECT_EQ(colorAt(OpenSky), SkyColors[sky]) << type;
    }
}

TEST_F(Background, NextOneFollowsItsSwitcherAndTakesOverAtTheLeftEdge) {
    setWindowWidth(426);
    auto* background = showAlone(BackGroundsLayer::create(0));
    background->moveLayers(0);
    background->setNextLayer(1);
    background->setNextLayer(2);
    ASSERT_EQ(background->children().size(), 2u);
    const Node* next = background->children().back();

    for (auto [x, expected] : {std::pair{600.f, 426.f}, {568.f, 568.f}, {200.f, 200.f}}) {
        background->moveLayers(x);
        EXPECT_EQ(next->position().x, expected);
    }
    EXPECT_EQ(colorAt(OpenSky), SkyColors[0]);
    EXPECT_EQ(colorAt(OpenSky + Point{200, 0}), SkyColors[1]);

    background->moveLayers(0);
    EXPECT_EQ(background->children().size(), 1u);
    background->setNextLayer(2);
    EXPECT_EQ(colorAt(OpenSky), SkyColors[1]);
    EXPECT_EQ(background->children().size(), 2u);
}

TEST_F(Background, AnAreaOfTheSameBackgroundGoesOnWithTheOneShown) {
    auto* background = showAlone(BackGroundsLayer::create(5));
    background->setNextLayer(5);
    background->moveLayers(100);
    EXPECT_EQ(background->children().size(), 1u);
    background->setNextLayer(0);
    background->moveLayers(0);
    background->setNextLayer(5);
    EXPECT_EQ(background->children().size(), 2u);
}

TEST_F(Background, OnAWideScreenTheNextOneFollowsItsSwitcherFromTheRightEdgeOn) {
    setWindowWidth(768);
    auto* background = showAlone(BackGroundsLayer::create(0));
    background->setNextLayer(1);
    const Node* next = background->children().back();

    for (auto [x, expected] : {std::pair{800.f, 768.f}, {700.f, 700.f}, {600.f, 600.f}}) {
        background->moveLayers(x);
        EXPECT_EQ(next->position().x, expected);
    }
    EXPECT_EQ(colorAt(OpenSky + Point{600, 0}), SkyColors[1]);
}

TEST_F(Background, ThunderFlashesTwiceAndRingsOnce) {
    auto* background = showAlone(BackGroundsLayer::create(5));
    background->ringThunder();
    background->ringThunder();
    for (bool isLit : {true, false, false, true, false}) {
        step(2);
        EXPECT_EQ(colorAt(OpenSky).r, isLit ? 229 : 0);
        step(3);
    }
    EXPECT_THAT(sounds, testing::ElementsAre("SE_Thunder.mp3"));
}

TEST_F(Background, SceneryDriftsAtItsOwnSpeedAndNeitherRunsOutNorPilesUp) {
    struct Case {
        Ref<SceneryLayer> layer;
        float speed;
        std::size_t mostPieces;
    };
    for (auto [layer, speed, mostPieces] : {Case{CloudsLayer::create(170), 120, 18},
                                            {MountainsLayer::create(White, 65, false), 100, 4},
                                            {StarsLayer::create(220), 70, 18}}) {
        SCOPED_TRACE(speed);
        layer->updateSlowly(1, 1);
        EXPECT_EQ(layer->position().x, 180 - speed);
        layer->setX(0);

        for (int i = 0; i < 600; ++i) layer->update(0.1f, 1);
        EXPECT_NEAR(layer->position().x, -60 * speed, 0.1f);
        EXPECT_LE(layer->children().size(), mostPieces);
        float left = 1e9, right = -1e9;
        for (const Node* piece : layer->children()) {
            left = std::min(left, piece->bounds().minX() + layer->position().x);
            right = std::max(right, piece->bounds().maxX() + layer->position().x);
        }
        EXPECT_LT(left, 50);
        EXPECT_GT(right, 568 - 50);
    }
}
