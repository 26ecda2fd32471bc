/*
 * Checks how the main loop turns frame time into fixed steps, blends what is drawn between them,
 * and hands over from one scene to the next, at once or through a fade. The tests move time by
 * hand, then compare pixels or lists. NotingScene writes its entering and leaving into `events`,
 * which makes the order of a handover visible.
 */
#include "Engine/Loop/StepClock.h"
#include "Engine/Render/DrawList.h"
#include "Tests/Engine/SceneTest.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class NotingScene : public Scene {
public:
    bool init(std::string sceneName, std::vector<std::string>* notes) {
        name = std::move(sceneName);
        events = notes;
        addChild(ColorLayer::create(White));
        return true;
    }

private:
    void onEnter() override { events->push_back(name + " enters"); }
    void onEntryFinished() override { events->push_back(name + " has entered"); }
    void onExit() override { events->push_back(name + " leaves"); }

    std::string name;
    std::vector<std::string>* events = nullptr;
};

}  // namespace

class Loop : public SceneTest {
protected:
    // Runs before the base class is destroyed, so `events` still exists if a scene leaves during
    // the shutdown.
    ~Loop() override { mainLoop().shutDown(); }

    Scene* noting(const char* name) { return make<NotingScene>(name, &events); }
};

TEST_F(Loop, TicksComeInFixedStepsWhateverTheFrameRateAndStallsAreNotMadeUp) {
    std::vector<float> ticks;
    scene->schedule(StepSeconds, [&](float dt) { ticks.push_back(dt); });
    // The frames add up to 1.001 seconds, slightly over 90 steps, so rounding in the sum cannot
    // lose the last one.
    for (int frame = 0; frame < 60; ++frame) mainLoop().advance(1.001 / 60);
    EXPECT_THAT(ticks, SizeIs(90));
    EXPECT_THAT(ticks, Each(StepSeconds));

    mainLoop().stopAnimation();
    mainLoop().advance(5);
    EXPECT_THAT(ticks, SizeIs(90));
    mainLoop().startAnimation();
    // The time spent stopped is not made up, and one long frame is cut short: it brings 6 steps,
    // from 90 to 96.
    mainLoop().advance(5);
    EXPECT_THAT(ticks, SizeIs(96));
}

TEST_F(Loop, ATickMayUnscheduleItself) {
    // A string this long lives on the heap, and the callback reads it after unscheduling itself,
    // so the loop has to keep the callback alive until it returns.
    scene->schedule(StepSeconds, [this, event = std::string(100, 't')](float) {
        scene->unschedule();
        events.push_back(event);
    });
    step(3);
    EXPECT_THAT(events, SizeIs(1));
}

// A leap may be as short as a glide: it is the call that says which it is.
TEST_F(Loop, AFrameBetweenStepsBlendsGlidesButNotLeapsOrNewNodes) {
    Node* glider = add(box(Red, {{100, 0}, {4, 4}}));
    Node* leaper = add(box(Green, {{100, 10}, {4, 4}}));
    Node* shortLeaper = add(box(White, {{100, 30}, {4, 4}}));
    scene->schedule(StepSeconds, [&](float) {
        glider->setX(120);
        leaper->setX(400);
        add(box(Blue, {{100, 20}, {4, 4}}))->setX(120);
        shortLeaper->leapTo({120, 30});
    });
    // One step runs and half a step is left over, so the glider shows at 100 + 0.5 * 20 = 110 and
    // covers 112; the others show where they ended.
    mainLoop().advance(1.5 * StepSeconds);
    EXPECT_EQ(colorAt({112, 2}), Red);
    EXPECT_EQ(colorAt({402, 12}), Green);
    EXPECT_EQ(colorAt({122, 22}), Blue);
    EXPECT_EQ(colorAt({122, 32}), White);
}

TEST_F(Loop, AFadeGoesThroughBlackAndHandsOverInOrder) {
    show(noting("old"));
    events.clear();
    Scene* next = noting("new");
    mainLoop().showScene(next, 0.4f);

    runFor(0.1f);
    EXPECT_THAT(events, ElementsAre("new enters"));
    EXPECT_EQ(mainLoop().runningScene(), nullptr);
    // A quarter into the fade, white is halfway to black: 255 / 2, about 128.
    EXPECT_NEAR(colorAt({9, 9}).r, 128, 2);
    runFor(0.1f);
    EXPECT_NEAR(colorAt({9, 9}).r, 0, 1);
    runFor(0.2f);
    EXPECT_THAT(events, ElementsAre("new enters", "old leaves", "new has entered"));
    EXPECT_EQ(mainLoop().runningScene(), next);
}

TEST_F(Loop, ASecondReplacementDuringAFadeWinsAndStrandsNoScene) {
    // At 0.1 of 0.4 seconds a still shows, so b is dropped first; at 0.3 b shows, so a goes and c
    // replaces b.
    for (auto [after, firstToLeave, secondToLeave] :
         {std::tuple{0.1f, "b leaves", "a leaves"}, {0.3f, "a leaves", "b leaves"}}) {
        show(noting("a"));
        mainLoop().showScene(noting("b"), 0.4f);
        runFor(after);
        events.clear();
        mainLoop().showScene(noting("c"), 0.4f);
        runFor(0.4f);
        EXPECT_THAT(events, ElementsAre(firstToLeave, "c enters", secondToLeave, "c has entered"));
    }
}

TEST_F(Loop, ASceneAddedAsAChildEntersAtOnce) {
    add(noting("child"))->removeFromParent();
    EXPECT_THAT(events, ElementsAre("child enters", "child has entered", "child leaves"));
}

TEST_F(Loop, WhileTheCurtainHidesTheNextSceneItCanBeDrawnAheadAndNotOnceItShows) {
    show(noting("old"));
    Scene* next = noting("new");
    next->addChild(ColorLayer::create(Gray));
    DrawList list;
    EXPECT_FALSE(mainLoop().renderIncoming(list));

    mainLoop().showScene(next, 0.4f);
    // These reach 0.05 and 0.15 seconds, both before full black at 0.2; the later 0.1 makes 0.25.
    for (const float seconds : {0.05f, 0.1f}) {
        runFor(seconds);
        ASSERT_TRUE(mainLoop().renderIncoming(list)) << seconds;
        EXPECT_EQ(list.backdrop(), Gray);
        mainLoop().render(list);
        EXPECT_EQ(list.backdrop(), White);
    }
    runFor(0.1f);
    EXPECT_FALSE(mainLoop().renderIncoming(list));
}

TEST_F(Loop, AHookRunsAsEachStepBeginsAlsoWhenTheFrameTimeBringsSeveral) {
    std::vector<std::uint64_t> steps;
    mainLoop().setBeforeEachStep([&] { steps.push_back(stepClock.number); });
    const std::uint64_t first = stepClock.number;
    mainLoop().advance(3.5 * StepSeconds);
    mainLoop().step();
    // The hook sees the number before its step raises it: three steps from the advance, then one
    // from step().
    EXPECT_THAT(steps, ElementsAre(first, first + 1, first + 2, first + 3));
}

// As a touch played there: what the hook does comes before the step moves anything, as between two steps.
TEST_F(Loop, WhatTheHookDoesTakesEffectInTheStepThatItBegins) {
    show(noting("old"));
    events.clear();
    Scene* next = noting("new");
    mainLoop().setBeforeEachStep([&, hasAsked = false]() mutable {
        if (!std::exchange(hasAsked, true)) mainLoop().showScene(next);
    });
    step();
    EXPECT_THAT(events, ElementsAre("new enters", "old leaves", "new has entered"));
    EXPECT_EQ(mainLoop().runningScene(), next);
}
