/*
 * Checks which objects of a stage are brought on, taken off and revived as the view moves. The
 * first tests build a stage, let WatchedRun put up what is there at the start and then call
 * ObjectsLogic directly with chosen limits; the later ones play the hero through. The stage keeps
 * its records while the on-screen set holds copies of them. WatchedRun fails a test when an object
 * is set twice or removed without having been set.
 */
#include <cstring>

#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Tests/Classes/Game/Manager/WatchedRun.h"

// From the address sanitizer, which the tests are always built with.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

using testing::ElementsAre;
using testing::Key;

namespace {

void removeAt(WatchedRun& run, float scrolled, int passes = 1) {
    while (passes-- > 0) ObjectsLogic::checkRemoveObjects(&run.run(), -scrolled);
}

// The limit for a revival lies 50 units behind the view, so a view at 793 asks for what reaches
// 743.
void reviveAt(WatchedRun& run, float scrolled) {
    ObjectsLogic::checkReviveObjects(&run.run(), scrolled - 50);
}

TEST(Streaming, AnObjectComesOnOnceTheLimitIsPastItsKey) {
    WatchedRun run(StageBuilder().add(BarData{{851, 0}}).add(BarData{{852, 0}}).goal(852));
    EXPECT_THAT(run.onScreen().bars, ElementsAre(Key(851)));
    // The one view is the bar at 851. The two limits below add the other bar and the goal, and the
    // recorder would fail if the second limit set one of them again.
    EXPECT_EQ(run.views.size(), 1);
    for (const float limit : {852.5f, 2000.f}) ObjectsLogic::checkAddObjects(&run.run(), limit);
    EXPECT_EQ(run.views.size(), 3);
}

TEST(Streaming, OneObjectOfATypeLeavesAPassAndAWideOneHoldsUpTheRest) {
    WatchedRun run(StageBuilder()
                       .goal(5000)
                       .add(BarData{{100, 1}, {500, 20}})
                       .add(BarData{{100, 2}, {50, 20}})
                       .add(BarData{{200, 1}, {50, 20}}));
    // The narrow bar ends at 150 and leaves. The wide one ends at 600, which counts as passed from
    // 701 on, and while it stands the column at 200 has to wait, however far behind it is.
    removeAt(run, 700.9f, 3);
    EXPECT_THAT(run.onScreen().bars.at(100), ElementsAre(Key(1)));
    EXPECT_EQ(run.views.size(), 2);
    removeAt(run, 701);
    EXPECT_THAT(run.onScreen().bars, ElementsAre(Key(200)));
}

TEST(Streaming, WalkingBackRevivesFreshCopiesButNoMissileAndNoColumnZero) {
    WatchedRun run(StageBuilder()
                       .goal(5000)
                       .ground(0, 100)
                       .add(BarData{{0, 0}})
                       .add(BarData{{300, 0}})
                       .add(BarData{{600, 0}})
                       .add(SpringData{{500, 0}})
                       .add(MissileData{{500, 0}}));
    // Marks the on-screen copy, so that the revived spring can show it was copied from the stage
    // afresh.
    run.onScreen().springs.at(500).at(0).isExpanded = true;
    removeAt(run, 2000, 3);
    reviveAt(run, 794);
    EXPECT_TRUE(run.views.empty());
    reviveAt(run, 793);
    EXPECT_THAT(run.onScreen().bars, ElementsAre(Key(600)));
    for (const float scrolled : {493, 0}) reviveAt(run, scrolled);

    // The bar at 0 stays away although the ground at 0 returns: column zero is left out for bars
    // but not for grounds.
    EXPECT_THAT(run.onScreen().bars, ElementsAre(Key(300), Key(600)));
    EXPECT_THAT(run.onScreen().grounds, ElementsAre(Key(0)));
    EXPECT_FALSE(run.onScreen().springs.at(500).at(0).isExpanded);
    EXPECT_TRUE(run.onScreen().missiles.empty());
}

TEST(Streaming, AReviveSkipsWhatIsStillOnScreen) {
    WatchedRun run(StageBuilder()
                       .goal(5000)
                       .ground(100, 400)
                       .ground(200, 250)
                       .add(BarData{{100, 1}, {50, 20}})
                       .add(BarData{{100, 2}, {700, 20}}));
    // One pass takes off one ground and the narrow bar. The ground at 200 ends at 450 but has to
    // wait for another pass, and the bar that reaches 800 is not behind yet.
    removeAt(run, 601);
    EXPECT_EQ(run.views.size(), 2);
    reviveAt(run, 400);
    EXPECT_EQ(run.views.size(), 4);
}

TEST(Streaming, ASliderSendsTheHeroBackOverRevivedGround) {
    WatchedRun run(
        StageBuilder().ground(0, 600).ground(600, 600).ground(1200, 900).add(SliderData{{1530, 120}, 3}));
    run.playTo(1490);
    run.tap();
    run.playTicks(35);
    ASSERT_EQ(run.hero().direction, -1);
    EXPECT_THAT(run.onScreen().grounds, ElementsAre(Key(1200)));
    const float farthest = run.percentage;

    // On a walkway of sliders he stays turned back.
    run.onScreen().sliders[0][0] = {{0, 120}, 100};
    // At 2 units a tick he walks back about 900 units, far enough for the grounds at 600 and 0 to
    // be revived.
    run.playTicks(450);
    EXPECT_THAT(run.onScreen().grounds, ElementsAre(Key(0), Key(600), Key(1200)));
    EXPECT_EQ(run.percentage, farthest);
}

TEST(Streaming, EveryKindOfObjectIsReportedThroughABusyStage) {
    WatchedRun run(StageBuilder::busyStage(5000));
    EXPECT_EQ(run.play({}), Replay::Outcome::Cleared);
    for (const char* report : {"moveLift", "moveBomb", "driftGhost", "turnGhost", "moveFire", "moveMissile"})
        EXPECT_GT(run.reports[report], 1000) << report;
    RecordTypes::forEach([&](const auto& tag) {
        if constexpr (!InSlot<std::decay_t<decltype(tag)>>) {
            EXPECT_LE(ObjectsHandler::getDataSet(run.onScreen(), tag).size(), 9)
                << static_cast<int>(tag.Type);
        }
    });
}

TEST(Streaming, AnUpdateThatBringsNothingOnAllocatesNothing) {
    // Static, because the hooks are plain function pointers and a lambda that captures cannot be
    // turned into one.
    static int allocations;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // A plain StageReplay, as the lists and sets that WatchedRun fills would add allocations of
    // their own.
    StageReplay replay(StageBuilder::busyStage(5000));
    replay.playTick();
    int streamingUpdates = 0, allocatingUpdates = 0;
    while (replay.hero().positionX < 3000) {
        const UserObjectsData before = *replay.run().getNextObjects();
        // Reset after the cursors are copied and read before anything else is done, so the count
        // covers the tick alone.
        allocations = 0;
        replay.playTick();
        const bool hasStreamed = std::memcmp(&before, replay.run().getNextObjects(), sizeof before) != 0;
        if (!hasStreamed) {
            ASSERT_EQ(allocations, 0) << "at tick " << replay.nextTick();
        }
        streamingUpdates += hasStreamed;
        allocatingUpdates += allocations > 0;
    }
    EXPECT_GT(streamingUpdates, 50);
    // Growing the on-screen set does allocate, so the count would have seen a quiet update's.
    EXPECT_GT(allocatingUpdates, 0);
}

}  // namespace
