/*
 * Plays short stages and checks what the hero meets on the way, from pits, springs and conveyors
 * to enemies, the best-reach marker and unusable stage files. A test builds a stage, plays a
 * WatchedRun up to a chosen x and may then write records straight into the on-screen set, so that
 * the next update has an exact situation to judge. The outcome, the animations and the report
 * counts tell what happened. Best records are kept outside the run, so a test that needs one sets
 * it before making the run.
 */
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/Game/Logic/ObjectsLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Engine/Core/Files.h"
#include "Tests/Classes/Game/Manager/WatchedRun.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Replay/StageFile.h"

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
    // He walks in steps of 2 units from 106, so his x is a whole number and can equal the saved
    // integer.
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
    // Ten ticks are far less than the 44 steps a jump lasts, so the climbs add up until he is
    // killed at the top.
    EXPECT_EQ(jumper.play({}), Outcome::Killed);
    EXPECT_EQ(jumper.reports["showJumpEffect"], 7);

    // Without a release the flight goes on to the top; the release at 120 below lets him fall,
    // land and walk on.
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
        // The spike and the spring share one point, so both are met in the single tick below. The
        // damage effect is shown either way, but the bounce cancels the kill and leaves the run
        // without an outcome.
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
    // Counted ten ticks after the jump, so a rock that went on growing without him would have
    // reported more than 91 times.
    EXPECT_EQ(run.reports["resizeRock"], 91);
}

TEST(Play, AConveyorCarriesTheHeroUntilGroundBlocksIt) {
    WatchedRun run(StageBuilder().ground(0, 400).add(ConveyorData{{400, 94}}).ground(900, 2000).goal(2500));
    run.playTo(1000);
    // This leaves 122 units to the ground at 900, in line with the conveyor test further down,
    // where a width of 120 and a step of 2 are just enough to be blocked.
    EXPECT_EQ(run.onScreen().conveyors.at(400).at(94).currentX, 778);
    EXPECT_EQ(run.animations.front(), Stay);
    EXPECT_EQ(run.animations.back(), Walk);
    EXPECT_EQ(run.play({}), Outcome::Cleared);
}

TEST(Play, ALiftMeetsTheHeroAndLetsGoAtTheFarEnd) {
    WatchedRun run(StageBuilder().ground(0, 1200).lift({1210, 104}, {300, 60}).ground(1540, 2000, 120));
    run.playTo(1600);
    EXPECT_FALSE(run.outcome());
    // The far ground's top is at 40 + 120 = 160 and he stands 4 below it, just as he stands at 112
    // on ground whose top is at 116.
    EXPECT_EQ(run.hero().positionY, 156);
    EXPECT_THAT(run.animations, testing::Contains(Stay));
    EXPECT_FALSE(run.hero().isStaying);
}

// What blocks a conveyor lies between its start and its front after one more step: 1000 + 120 + 2
// = 1122 blocks, 1123 does not. Height counts too: an obstacle's top at 40 + 76 = 116 is level
// with the conveyor's y and blocks, while 115 does not. Rocks and grounds follow the same rule.
TEST(Play, ConveyorsStopForGroundAsHighAsThemWithinTheirNextStep) {
    struct Obstacle {
        int key;
        float height;
        bool blocks;
    } const obstacles[] = {
        {1100, 76, true},   // its top level with the conveyor
        {1122, 90, true},   // at the conveyor's front after the step
        {1123, 76, false},  // just beyond it
        {1100, 75, false},  // its top below the conveyor
        {999, 90, false},   // behind the conveyor's start
    };
    for (const auto& [key, height, blocks] : obstacles) {
        for (const bool isRock : {false, true}) {
            WatchedRun run(meadow());
            const ConveyorData conveyor{{1000, 116}, {120, 20}, 1000};
            if (isRock) {
                run.onScreen().rocks[key] = RockData{{float(key), 40}, {25, height}};
            } else {
                run.onScreen().grounds[key] = GroundData{{float(key), 40}, {25, height}};
            }
            EXPECT_EQ(run.run().canConveyorMove(conveyor, Replay::StepTime), !blocks) << key << " " << height;
        }
    }
}

// The key of 1000 decides when the spring is tried, although its position is 1009. His x is set to
// the wanted front less frontWidth, so that the front is exactly the value under test.
TEST(Play, ASpringIsTriedOnlyOnceHisFrontReachesItsKey) {
    for (const auto& [front, bounces] : {std::pair{1000.f, true}, {999.75f, false}}) {
        WatchedRun run(meadow());
        run.onScreen().springs[1000][124].position = {1009, 124};
        PlayerData hero = run.hero();
        hero.positionX = front - hero.frontWidth;
        hero.positionY = 112;
        EXPECT_EQ(run.run().checkSprings(hero), bounces) << front;
        EXPECT_EQ(run.onScreen().springs[1000][124].isExpanded, bounces);
        EXPECT_EQ(run.reports["expandSpring"], bounces);
    }
}

TEST(Play, ASliderTurnsTheHeroBackUntilHeLandsAfreshOnOtherGround) {
    SliderData slider;
    slider.position = {600, 92};
    slider.length = 10;
    const LogRecord log;
    WatchedRun run(StageBuilder().ground(0, 300).ground(300, 300).add(slider).goal(3000));
    // At 592 his front is already over the slider that starts at 600, which holds him 2 units
    // lower than the ground does.
    run.playTo(592);
    EXPECT_EQ(run.hero().positionY, 110);
    EXPECT_FALSE(PlayerLogic::getIsPlayersDirectionFront(run.hero()));
    // Back on the ground he left, he goes on facing back: he has stood on it all along.
    run.playUntil({}, [&] { return run.hero().positionX < 590; });
    EXPECT_EQ(run.hero().positionY, 112);
    EXPECT_THAT(log.diagnostics, ElementsAre("back!"));

    // The ground behind it is new to him, and turns him front as soon as his body reaches its top.
    run.playUntil({}, [&] { return PlayerLogic::getIsPlayersDirectionFront(run.hero()); });
    EXPECT_EQ(run.hero().positionX, 302);
    EXPECT_THAT(log.diagnostics, ElementsAre("back!", "front!"));
}

// The bar's flag tells how far the pass got. It starts as true, and testing the bar clears it,
// since he is far below y 200. With the ground in his way the kill comes first, so the flag stays
// true and the damage point is the ground's. Without it the bar is tested and cleared, and then
// the spike kills.
TEST(Play, SolidsAreTestedBeforeEnemiesAndTheFirstKillEndsThePass) {
    for (const bool hasGround : {false, true}) {
        WatchedRun run(StageBuilder().goal(3000));
        ObjectsData onScreen;
        if (hasGround) onScreen.grounds[100] = GroundData{{100, 40}, {200, 76}};
        onScreen.bars[101][200] = BarData{{101, 200}, {144, 20}, true};
        onScreen.spikes[95][110].position = {95, 110};

        PlayerData& hero = *run.run().getPlayer();
        PlayerLogic::setPlayerDrop(hero);
        // Copied after the drop is set, so the two states differ just in position and velocity.
        PlayerData previous = hero;
        previous.positionX = 93;
        previous.positionY = 100;
        hero.positionX = 95;
        hero.positionY = 99.5f;
        hero.velocityY = -0.5f;
        engine::Point damage;

        EXPECT_TRUE(ObjectsLogic::checkCollision(&run.run(), onScreen, hero, previous, damage));
        // The ground's side strikes the front of his lower body; the spike meets him halfway.
        const engine::Point struck =
            hasGround ? engine::Point{101.4f, 105.5f} : engine::Point{95.9f, 110.75f};
        EXPECT_FLOAT_EQ(damage.x, struck.x);
        EXPECT_FLOAT_EQ(damage.y, struck.y);
        EXPECT_EQ(onScreen.bars[101][200].isStoodOn, hasGround)
            << "tested only when nothing killed before it";
    }
}

TEST(Play, FalseGroundAndBlinkingGhostsVanishOnceAheadOfTheHero) {
    WatchedRun run(meadow().add(AtlantisData{{1000, 0}, {50, 76}}).ghost({1260, 124}, GhostKind::Blinking));
    run.playTo(1106);
    // Zero here and one at the end place the ghost's vanishing after 1106, and show that it
    // happens a single time.
    EXPECT_EQ(run.reports["hideGhost"], 0);
    EXPECT_EQ(run.play({}), Outcome::Killed);
    for (const char* report : {"hideAtlantis", "hideGhost", "showGhost"})
        EXPECT_EQ(run.reports[report], 1) << report;
}

// The missile is at x 402 in both cases, which is where the tick takes the hero. Just its key
// differs: enemies are looked at up to 616 here, so the one under 617 is passed over although it
// touches him.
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
    // The view is 568 wide and starts 106 behind the hero, so at 1538 its right edge is exactly at
    // 2000. The next step of 2 units carries the edge past the marker.
    run.playTo(2000 - 568 + 106);
    EXPECT_EQ(run.reports["ringBestRecord"], 0);
    run.playTick();
    EXPECT_EQ(run.reports["ringBestRecord"], 1);
    run.playTo(2200);
    EXPECT_EQ(run.reports["ringBestRecord"], 1);
    // A position of 0 means that no marker is on screen.
    EXPECT_EQ(run.onScreen().bestRecord.position, 0);
}

TEST(BestReachMarker, IsThereFromTheStartButNeverAtTheEnd) {
    PrivateUserDefault::setBestRecord(0, 300);
    EXPECT_EQ(WatchedRun(meadow()).onScreen().bestRecord.position, 300);

    // A record this close to the goal leaves the marker's slot empty.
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
    const std::string usable = stageFileText(meadow());
    // The stage text is valid and the spaces push it over the size limit, so it is refused for its
    // length alone.
    engine::Files::write(folder / "STAGE_4.txt", usable + std::string(DataManager::MaxStageFileBytes, ' '));
    for (const int stage : {1, 2, 3, 4}) {
        LogRecord log;
        const auto run = engine::Ref<DataManager>::adopt(DataManager::create(stage, _GameMode::ModeNormal));
        run->initObjects();
        // The bound of 200 updates ends the loop even if the hero does not fall.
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
    // Without a type there is no object to mark, so a fixed strip from y 290 to 320 is reported
    // instead.
    run.run().setMurdererObject({}, 0, 1);
    run.run().reportObjectsCollision();
    EXPECT_EQ(run.marked, (engine::Rect{{0, 290}, {568, 30}}));
}

}  // namespace
