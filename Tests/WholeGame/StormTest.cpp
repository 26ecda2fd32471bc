/*
 * Plays the game by random touches and checks that it comes through. The constructor installs
 * short courses, and rage then repeats one random act, some game time and one rendered frame,
 * noting which screens it meets. At the end certain screens must have been met, and plain taps
 * must still lead back to the title. The dice and the game's own Random are seeded with the same
 * number, so a failing seed can be run again.
 */
#include <random>
#include <set>

#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/DrawList.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"

using namespace engine;

// A child with three fingers and no idea: whatever it does, nothing may crash, leak, log an error or stick.
class Storm : public FrontEndTest, public testing::WithParamInterface<int> {
protected:
    Storm() {
        needGraphics();
        Random::seed(GetParam());
        java.allowsSplash = true;
        installShortStages();
    }

    // Short enough to be cleared by luck; every third one kills the unlucky, and every second has pipes.
    void installShortStages() {
        for (int number = 1; number <= StageCount; ++number) {
            StageBuilder stage = StageBuilder().ground(0, 3000).goal(number % 2 ? 900 : 1900);
            // Stages 2, 4 and 6 get ActionType 2, 1 and 0 with a last argument of 2, 4 and 0, and
            // the pattern repeats from stage 8. The goal of an even stage, at 1900, lies beyond
            // the pipes.
            if (number % 2 == 0) stage.pipes(900, ActionType(number % 3), number % 6);
            if (number % 3 == 0) stage.add(TriangleData{{400, 121.5f}});
            stage.stage.hasBoss = isCastleStage(number);
            installStage(stage, number, writableFolder.path);
        }
    }

    int below(int limit) { return static_cast<int>(dice() % limit); }

    // Mostly on a button, or few touches would lead anywhere.
    Point somewhere() {
        std::vector<Point> places{{float(below(600) - 16), float(below(350) - 15)},
                                  Widgets::mainButtonPosition()};
        for (const Node* node : nodesInSight()) {
            const Rect box = boxInWindow(node);
            if (dynamic_cast<const MenuItem*>(node) && !isRareChoice(box))
                places.push_back(box.origin + box.size.centre());
        }
        return places[below(int(places.size()))];
    }

    // The corner icons lead back, and at even odds the storm would never get far.
    bool isRareChoice(Rect box) { return box.minY() > 260 && below(12) != 0; }

    void actAtRandom() {
        const Touch touch{below(3), somewhere()};
        // Twelve of the twenty values, 8 to 19, are plain taps. Presses, drags, releases and
        // cancels are drawn independently, so a finger may be released that was never down, or
        // pressed twice.
        switch (below(20)) {
            case 0: return visitBackground(touch);
            case 1: return swipe(touch.location, touch.location + Point{float(below(600) - 300), 0});
            case 2:
            case 3: return press(touch.location, touch.id);
            case 4: return dragTo(touch.location, touch.id);
            case 5:
            case 6: return release(touch.location, touch.id);
            case 7: return mainLoop().touch(TouchPhase::Cancelled, {&touch, 1});
            default: return tap(touch.location);
        }
    }

    void visitBackground(const Touch& lifted) {
        app.onEnteredBackground();
        release(lifted.location, lifted.id);
        mainLoop().advance(60);
        app.onEnteringForeground();
    }

    void rage(float seconds) {
        while (seconds > 0) {
            actAtRandom();
            // A pause lasts 0 to 38 steps, and is 0 in 11 cases of 30. Only the pause counts
            // towards the seconds; the fraction of a step advanced below does not.
            const float pause = below(3) * below(20) * StepSeconds;
            mainLoop().advance(0.4 * StepSeconds);
            runFor(pause);
            mainLoop().render(frame);
            seconds -= pause;
            if (const Scene* scene = mainLoop().runningScene())
                screensSeen.insert(scene->children().front()->tag());
        }
    }

    // By the plain way out of each screen, which the storm must not have blocked.
    static bool returnToTitle() {
        const auto pressAWayOut = [] {
            const Point topLeft{27, 290};
            const Point title{windowSize().width - 185, 160};
            const Point next{windowSize().width - 189, 42};
            for (const Point place : {title, topLeft, next, Widgets::mainButtonPosition()}) {
                if (runningScreen(SceneTags::TitleTag)) return;
                tap(place);
                runFor(0.25f);
            }
        };
        // At most 60 rounds of four taps a quarter of a second apart, a minute in all. Once the
        // title shows, pressAWayOut returns before it taps, so it does not leave the title again.
        for (int round = 0; round < 60; ++round) pressAWayOut();
        return runningScreen(SceneTags::TitleTag) != nullptr;
    }

    std::mt19937 dice = std::mt19937(GetParam());
    DrawList frame;
    std::set<int> screensSeen;
};

TEST_P(Storm, OfTouchesSwipesAndTripsToTheBackgroundBreaksNothing) {
    clearStagesUpTo(GetParam() * 4 - 1);  // the next stage is a castle
    rage(150);
    // The unary plus turns each lambda into a plain function pointer, so that the list has a
    // single element type, shared with AllClearScene::createScene. These screens are shown
    // whatever the luck of the first rage.
    for (const auto& farScreen : {+[] { return BossScene::createScene(12, 3); }, &AllClearScene::createScene,
                                  +[] { return GameScene::createScene(Normal, 6); }}) {
        mainLoop().showScene(farScreen(), 0.8f);
        rage(50);
    }
    EXPECT_THAT(screensSeen, testing::IsSupersetOf({0, 1, 2, 3, 5, 6}));

    for (int finger = 0; finger < 3; ++finger) release({}, finger);
    EXPECT_TRUE(returnToTitle());
}

// The seed also sets the starting point: 1, 2 and 3 clear 3, 7 and 11 stages. A seed of 4 would
// ask for 15, more than the 12 there are.
INSTANTIATE_TEST_SUITE_P(Seeds, Storm, testing::Values(1, 2, 3));
