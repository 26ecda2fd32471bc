/*
 * Runs scripted actions on a node one step at a time and checks when they end, what they change
 * and what happens if a callback stops or removes nodes halfway. Scripts leave their marks in the
 * list of events through note, and a helper counts the steps until the first mark. The counts rest
 * on 90 steps to a second, so 0.3 seconds are 27 steps.
 */
#include "Tests/Engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public SceneTest {
protected:
    // The step that brings the event is counted too. The limit of 10000 ends the loop if nothing
    // is ever noted.
    int stepsUntilNoted() {
        int steps = 0;
        for (events.clear(); events.empty() && steps < 10000; ++steps) step();
        return steps;
    }

    Node* node = add(Node::create());
};

TEST_F(Actions, LeftoverTimeCarriesOnSoThatScriptsEndOnTime) {
    node->run(sequence(wait(0.3f), note("")));
    EXPECT_EQ(stepsUntilNoted(), 27);

    // The two waits add up to 0.02 seconds, so a hundred rounds take 2 seconds or 180 steps. Were
    // each wait rounded up to whole steps, a round would take three and the script 300.
    node->run(sequence(repeat(100, sequence(wait(0.005f), wait(0.015f))), note("")));
    EXPECT_EQ(stepsUntilNoted(), 180);

    node->run(sequence(together(wait(0.05f), wait(0.25f)), wait(0.25f), note("")));
    EXPECT_EQ(stepsUntilNoted(), 45);
}

TEST_F(Actions, AMovieOfScriptsThatStartEachOtherEndsOnTime) {
    const std::function<void(int)> play = [&](int left) {
        if (left == 0) return events.push_back("end");
        // left is captured by value because the call that holds it has returned by the time the
        // script runs. A wait of 0.25 seconds is 22.5 steps, so the half steps must carry over
        // from script to script: twenty make 450, not 460.
        node->run(sequence(wait(0.25f), call([&, left] { play(left - 1); })));
    };
    play(20);
    EXPECT_EQ(stepsUntilNoted(), 450);
}

TEST_F(Actions, TheyWaitUntilTheirNodeHasEntered) {
    const Ref<Node> outsider = Node::create();
    outsider->run(sequence(wait(0.1f), note("")));
    // This second must not count towards the wait, which still takes its full 9 steps after the
    // node is added.
    runFor(1);
    add(outsider.get());
    EXPECT_EQ(stepsUntilNoted(), 9);
}

TEST_F(Actions, AJumpArcsAndAddsToWhereTheOwnerPutsTheNode) {
    node->run(jumpBy(0.2f, {50, 10}, 30));
    runFor(0.1f);
    // Halfway the jump has covered (25, 5) and stands at its full height of 30, hence y = 35. The
    // action adds its changes to the current position, so the owner's 100 survives: 125 + 25 =
    // 150.
    EXPECT_THAT(node->position(), IsNear(Point{25, 35}));
    node->setX(node->position().x + 100);
    runFor(0.1f);
    EXPECT_THAT(node->position(), IsNear(Point{150, 10}));
}

TEST_F(Actions, ChangesStartFromTheNodesStateInEveryRound) {
    node->setOpacity(55);
    node->run(forever(sequence(fadeTo(0.2f, 255, easeIn(2)), fadeOut(0.2f))));
    node->run(together(scaleTo(0.2f, 3), tintTo(0.2f, {55, 255, 255}), rotateBy(0.2f, 90)));
    runFor(0.1f);
    // Halfway, easeIn(2) gives 0.5 squared, or 0.25, so the opacity is 55 + 200 * 0.25 = 105.
    EXPECT_EQ(node->opacity(), 105);
    EXPECT_NEAR(node->scaleX(), 2, 0.001);
    EXPECT_EQ(node->color(), (Color{155, 255, 255}));
    EXPECT_NEAR(node->rotation(), 45, 0.001);
    runFor(0.4f);
    // The second round began at 0.4 seconds from the 0 that fadeOut left, so 255 * 0.25 rounds to
    // 64. Starting again from 55 would give 105.
    EXPECT_EQ(node->opacity(), 64);
}

TEST_F(Actions, ACallbackThatStopsItsNodeIsFollowedOnlyByItsOwnInstants) {
    node->run(sequence(call([&] {
                           node->stopActions();
                           node->run(note("new"));
                       }),
                       note("report"), moveBy(0.01f, {9, 9}), note("late")));
    node->run(note("other"));
    step();
    // The instant that follows in the same sequence still runs, but the move, what comes after it
    // and the node's other script are gone. The script started inside the callback waits for a
    // later step.
    EXPECT_THAT(events, ElementsAre("report"));
    runFor(1);
    EXPECT_THAT(events, ElementsAre("report", "new"));
    EXPECT_EQ(node->position(), Point{});
}

TEST_F(Actions, ACallbackMayRemoveItsOwnParent) {
    Node* child = node->addTagged(Node::create(), 0);
    Node* sibling = node->addTagged(Node::create(), 1);
    child->run(sequence(call([&] {
                            node->removeFromParent();
                            // The child is touched after its parent has left the scene, so both
                            // must stay alive until the callback and the instant after it are
                            // done. The sibling leaves with the parent and may not run at all.
                            child->setX(1);
                        }),
                        disappear()));
    sibling->run(note("sibling"));
    sibling->schedule(StepSeconds, [&](float) { events.push_back("tick"); });
    step(3);
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Actions, PausingHoldsANodesOwnActionsAndTickButNotItsChildrens) {
    node->run(note("own"));
    node->schedule(StepSeconds, [&](float) { events.push_back("tick"); });
    node->addTagged(Node::create(), 0)->run(note("child"));
    node->pause();
    step(5);
    node->resume();
    step();
    // The child runs during the pause. The five paused steps are not made up for: one tick follows
    // the resumption, after the node's own action.
    EXPECT_THAT(events, ElementsAre("child", "own", "tick"));
}
