#include "Classes/App/Look.h"
#include "Classes/Game/Boss/UI/BattleField.h"
#include "Classes/Game/Layers/Background/BackGroundsLayer.h"
#include "Classes/Game/Layers/Background/CloudsLayer.h"
#include "Classes/Game/Layers/Background/MountainsLayer.h"
#include "Classes/Game/Layers/Background/StarsLayer.h"
#include "Classes/Game/Layers/Play/World.h"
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

// Behind a battle's field, which is lower than the window at 4:3 and narrower than it on a wide screen, the
// sea runs along the window's whole bottom edge.
TEST_F(Background, BehindAFieldTheSeaRunsAlongTheWindowsWholeBottom) {
    for (const float width : {426.f, 768.f}) {
        setWindowWidth(width);
        BattleField* field = showAlone(BattleField::create());
        field->addTagged(BackGroundsLayer::create(0, World::window(*field)), World::Background);
        const Color sea = colorAt({width / 2, 0.5f});
        EXPECT_NE(sea, SkyColors[0]) << width;
        for (const float x : {0.5f, width - 0.5f}) EXPECT_EQ(colorAt({x, 0.5f}), sea) << width << " at " << x;
    }
}

// A range is laid and recycled from the left edge of its view, which on a wide screen lies left of the
// field's x 0: there it drifts just as in a view that starts at 0.
TEST_F(Background, MountainsDriftTheSameFromTheLeftEdgeOfAnyView) {
    const Rect fromZero{{}, {768, 320}}, beside{{-100, 0}, {768, 320}};
    for (const bool hanging : {false, true}) {
        Ref<MountainsLayer> inWindow = MountainsLayer::create(White, 65, hanging, fromZero);
        Ref<MountainsLayer> inView = MountainsLayer::create(White, 65, hanging, beside);
        ASSERT_EQ(inView->children().size(), inWindow->children().size());
        for (int i = 0; i < 600; ++i) {
            inWindow->update(0.1f, 1);
            inView->update(0.1f, 1);
            for (std::size_t each = 0; each < inView->children().size(); ++each) {
                ASSERT_EQ(inView->children()[each]->position().x - beside.minX(),
                          inWindow->children()[each]->position().x)
                    << (hanging ? "hanging" : "standing") << ", update " << i;
            }
        }
    }
}

// Above a field that is lower than the window, the castle's mountains hang from the top of the view, which is
// the window's top, and not from the field's own top.
TEST_F(Background, HangingMountainsHangFromTheViewsTop) {
    const Rect view{{0, -160.f / 3}, {568, 1280.f / 3}};  // behind a field at 3/4 of its size in a 4:3 window
    Ref<MountainsLayer> layer = MountainsLayer::create(White, 65, true, view);
    ASSERT_FALSE(layer->children().empty());
    for (const Node* piece : layer->children()) EXPECT_FLOAT_EQ(piece->bounds().maxY(), view.maxY());
}
