#include "Classes/Game/Layers/EndingLayer.h"
#include "Classes/Game/Layers/SplashLayer.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Engine/Core/Format.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/MenuItem.h"
#include "Tests/Support/FrontEndTest.h"

using namespace engine;

namespace {

struct Display {
    const char* name;
    float width;
    Platform platform;
};

void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

// Every screen and overlay on every shape of display. QUILLMOOR_PICTURES keeps a picture of each.
class FrontEndLayout : public FrontEndTest, public testing::WithParamInterface<Display> {
protected:
    FrontEndLayout() {
        setWindowWidth(GetParam().width);
        device.platform = GetParam().platform;
    }

    // Expects every number and every button to lie inside the window.
    void inspectAfter(float seconds, const std::string& name) {
        constexpr float Rounding = 0.01f;
        runFor(seconds);
        keepPicture(name + "-" + GetParam().name);
        const Rect window{{-Rounding, 0}, {windowSize().width + 2 * Rounding, windowSize().height}};
        for (const Node* node : nodesInSight()) {
            const auto [origin, size] = boxInWindow(node);
            if (dynamic_cast<const Label*>(node) || dynamic_cast<const MenuItem*>(node)) {
                EXPECT_TRUE(window.contains(origin) && window.contains(origin + size.centre() * 2)) << name;
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Displays, FrontEndLayout,
                         testing::Values(Display{"426", 426, Platform::Android},
                                         Display{"568", 568, Platform::Android},
                                         Display{"747", 747, Platform::Android},
                                         Display{"tablet", 426, Platform::IPad}));

TEST_P(FrontEndLayout, TitleAndResults) {
    clearStagesUpTo(12, 128);
    show(TitleScene::scene());
    inspectAfter(0, "title");

    for (bool isCleared : {true, false}) {
        show(TitleScene::scene());
        mainLoop().runningScene()->addChild(EndingLayer::create(isCleared, isCleared ? 100 : 7, 128), 1);
        inspectAfter(0.5f, isCleared ? "overlay-clear" : "overlay-over");
    }
    for (int stage : {1, 4, 12}) {
        show(EndingScene::createScene(Normal, stage, true));
        inspectAfter(0.5f, format("clear-%d", stage));
    }
    show(EndingScene::createScene(Normal, 1, false));
    inspectAfter(0, "over");
    mainLoop().runningScene()->addChild(SplashLayer::createWithDelegate(nullptr), 1);
    inspectAfter(0, "splash");
}

TEST_P(FrontEndLayout, MapAndLoading) {
    for (int cleared : {1, 6, 9, 12}) {
        clearStagesUpTo(cleared);
        show(SelectScene::createScene(Normal, false));
        inspectAfter(1, format("map-%d", cleared));
    }
    for (int world : {2, 1}) {
        swipe({100, 150}, {200, 150});
        inspectAfter(0.5f, format("map-done-%d", world));
    }
    tapStageOnMap(4);
    inspectAfter(3, "loading");
    inspectAfter(4, "loaded");
}

TEST_P(FrontEndLayout, MapMovies) {
    clearStagesUpTo(2);
    show(SelectScene::createScene(Normal, false));
    inspectAfter(0.2f, "movie-stars");
    show(SelectScene::createScene(Normal, true));
    inspectAfter(0.88f, "movie-unlocking");

    clearStagesUpTo(4);
    show(SelectScene::createScene(Normal, true));
    inspectAfter(0.48f, "movie-castle");
    inspectAfter(1.25f, "movie-spring");
    runFor(0.45f);
    keepPicture(std::string("movie-next-world-") + GetParam().name);
}

TEST_P(FrontEndLayout, Ending) {
    clearStagesUpTo(12, 128);
    show(AllClearScene::createScene());
    inspectAfter(9.5f, "ending-1");
    for (int page : {2, 3}) inspectAfter(10.95f, format("ending-%d", page));
    inspectAfter(12, "ending-totals");
}

}  // namespace
