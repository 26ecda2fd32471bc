#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Core/Files.h"
#include "Tests/Classes/Game/Manager/WatchedRun.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using enum PlayerAnimation;
using testing::ElementsAre;
using Outcome = Replay::Outcome;

namespace {

StageBuilder meadow(ActionType action = ActionType::SingleJump) {
    return StageBuilder(action).ground(0, 4000).goal(3500);
}

TEST(Play, APitKillsAWalkerAndIsClearedByOneJump) {
    const ObjectsData stage = StageBuilder().ground(0, 500).ground(590, 2000).goal(2000);
    WatchedRun walker(stage);
    EXPECT_EQ(walker.play({}), Outcome::Killed);
    EXPECT_THAT(walker.animations, ElementsAre(Drop));
    EXPECT_EQ(PrivateUserDefault::getBestRecord(0), walker.hero().positionX);

    WatchedRun jumper(stage);
    EXPECT_EQ(jumper.play({{254, true}, {264, true}}), Outcome::Cleared);
    EXPECT_THAT(jumper.animations, ElementsAre(Jump, Walk));
}

TEST(Play, RepeatedJumpsAndFlightEndAtTheTop) {
    WatchedRun jumper(meadow(ActionType::RepeatedJump));
    jumper.playTo(200);
    for (int i = 0; i < 7; ++i) {
        jumper.tap();
        jumper.playTicks(10);
    }
    EXPECT_EQ(jumper.play({}), Outcome::Killed);
    EXPECT_EQ(jumper.reports["showJumpEffect"], 7);

    EXPECT_EQ(WatchedRun(meadow(ActionType::Fly)).play({{100, true}}), Outcome::Killed);
    WatchedRun flier(meadow(ActionType::Fly));
    EXPECT_EQ(flier.play({{100, true}, {120, false}}), Outcome::Cleared);
    EXPECT_THAT(flier.animations, ElementsAre(Fly, Fall, Walk));
    EXPECT_GT(flier.reports["showFlyEffect"], 20);
}

TEST(Play, ABounceSavesTheHeroFromAKillInTheSameUpdate) {
    for (const bool hasSpring : {false, true}) {
        WatchedRun run(meadow());
        run.playTo(400);
        run.onScreen().spikes[400][0].position = {404, 124};
        if (hasSpring) run.onScreen().springs[400][0].position = {404, 124};
        run.playTick();
        EXPECT_EQ(run.reports["showDamageEffect"], 1);
        EXPECT_EQ(run.reports["expandSpring"], hasSpring);
        EXPECT_EQ(run.outcome().has_value(), !hasSpring);
    }
}

TEST(Play, ARockGrowsOnlyWhileItIsWalkedOn) {
    WatchedRun run(StageBuilder().ground(0, 400).add(RockData{{400, 0}, {600, 76}, true}));
    run.playTo(570);
    EXPECT_NEAR(run.hero().positionY, 112 + 40, 1);
    run.tap();
    run.playTicks(10);
    EXPECT_EQ(run.reports["startShakeRock"], 1);
    EXPECT_EQ(run.reports["endShakeRock"], 1);
    EXPECT_EQ(run.reports["resizeRock"], 91);
}

TEST(Play, AConveyorCarriesTheHeroUntilGroundBlocksIt) {
    WatchedRun run(StageBuilder().ground(0, 400).add(ConveyorData{{400, 94}}).ground(900, 2000).goal(2500));
    run.playTo(1000);
    EXPECT_EQ(run.onScreen().conveyors.at(400).at(94).currentX, 778);
    EXPECT_EQ(run.animations.front(), Stay);
    EXPECT_EQ(run.animations.back(), Walk);
    EXPECT_EQ(run.play({}), Outcome::Cleared);
}

TEST(Play, ALiftMeetsTheHeroAndLetsGoAtTheFarEnd) {
    WatchedRun run(StageBuilder().ground(0, 1200).lift({1210, 104}, {300, 60}).ground(1540, 2000, 120));
    run.playTo(1600);
    EXPECT_FALSE(run.outcome());
    EXPECT_EQ(run.hero().positionY, 156);
    EXPECT_THAT(run.animations, testing::Contains(Stay));
    EXPECT_FALSE(run.hero().isStaying);
}

TEST(Play, FalseGroundAndBlinkingGhostsVanishOnceAheadOfTheHero) {
    WatchedRun run(meadow().add(AtlantisData{{1000, 0}, {50, 76}}).ghost({1260, 124}, GhostKind::Blinking));
    run.playTo(1106);
    EXPECT_EQ(run.reports["hideGhost"], 0);
    EXPECT_EQ(run.play({}), Outcome::Killed);
    for (const char* report : {"hideAtlantis", "hideGhost", "showGhost"})
        EXPECT_EQ(run.reports[report], 1) << report;
}

TEST(Play, AnEnemyPlacedFarAheadIsHarmlessWhereverItIs) {
    for (const auto& [key, isDeadly] : {std::pair{616, true}, {617, false}}) {
        WatchedRun run(meadow());
        run.playTo(400);
        run.onScreen().missiles[key][0] = {{0, 124}, 402};
        run.playTick();
        EXPECT_EQ(run.outcome().has_value(), isDeadly);
    }
}

TEST(BestReachMarker, RingsOnceAsItComesIntoViewAndThenLeaves) {
    PrivateUserDefault::setBestRecord(0, 2000);
    WatchedRun run(meadow());
    run.playTo(2000 - 568 + 106);
    EXPECT_EQ(run.reports["ringBestRecord"], 0);
    run.playTick();
    EXPECT_EQ(run.reports["ringBestRecord"], 1);
    run.playTo(2200);
    EXPECT_EQ(run.reports["ringBestRecord"], 1);
    EXPECT_EQ(run.onScreen().bestRecord.position, 0);
}

TEST(BestReachMarker, IsThereFromTheStartButNeverAtTheEnd) {
    PrivateUserDefault::setBestRecord(0, 300);
    EXPECT_EQ(WatchedRun(meadow()).onScreen().bestRecord.position, 300);

    PrivateUserDefault::setBestRecord(0, 3500 - 106);
    WatchedRun run(meadow());
    run.play({});
    EXPECT_EQ(run.onScreen().bestRecord.position, 0);
}

TEST(Play, AStageWithoutAUsableFileIsNamedOnceAndTheHeroFalls) {
    const TempFolder folder;
    engine::Files::setSearchPaths({folder.path});
    engine::Files::write(folder / "STAGE_2.txt", "[1]");
    engine::Files::write(folder / "STAGE_3.txt", "{}");
    for (const int stage : {1, 2, 3}) {
        LogRecord log;
        const auto run = engine::Ref<DataManager>::adopt(DataManager::create(stage, _GameMode::ModeNormal));
        run->initObjects();
        for (int i = 0; i < 200 && run->getIsTouchEnabled(); ++i) run->update(Replay::StepTime);

        EXPECT_THAT(log.errors,
                    testing::Contains(testing::HasSubstr(engine::format("STAGE_%d.txt", stage))).Times(1));
        EXPECT_FALSE(run->getIsTouchEnabled());
        EXPECT_LT(run->getPlayer()->positionY, 40);
    }
}

TEST(Play, TheLatestMurdererIsMarked) {
    WatchedRun run(meadow());
    run.run().setMurdererObject(ObjectsMapKeys::Ground, 0, 0);
    run.run().reportObjectsCollision();
    EXPECT_EQ(run.marked, (engine::Rect{{0, 40}, {4000, 76}}));
    run.run().setMurdererObject({}, 0, 1);
    run.run().reportObjectsCollision();
    EXPECT_EQ(run.marked, (engine::Rect{{0, 290}, {568, 30}}));
}

}  // namespace
