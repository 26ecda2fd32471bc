/*
 * Checks how each boss attacks, how it is hurt and what is heard, and how the hero lands on gates.
 * WatchedBattle runs a real battle, records its events and sounds with their times, and runs on
 * until a named event, returning the seconds that took. Most battles shelter the hero first, so
 * that he outlives the attacks under test. Several tests then change the live battle data, such as
 * a gate or the boss's height, to force an outcome. The gate landing cases need no battle and call
 * the collision logic directly.
 */
#include <set>

#include "Classes/Game/Boss/Manager/BossDahamLogic.h"
#include "Classes/Game/Boss/Manager/BossJacofLogic.h"
#include "Classes/Game/Boss/Manager/BossLogic.h"
#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Engine/Core/Random.h"
#include "Tests/Classes/Game/Boss/Manager/WatchedBattle.h"

using engine::Point;
using testing::ElementsAre;
using Sound = WatchedBattle::Sound;

namespace {

// Allowance for events that fall on whole ticks: at 90 ticks a second it is a little under four of
// them.
constexpr float FewTicks = 0.04f;  // seconds

TEST(Jacof, SendsItsMinisInTurnAndThenChargesItself) {
    WatchedBattle battle(BossId::Jacof);
    battle.shelterHero();
    // Both references are taken once and read throughout the fight, so the two minis must keep
    // their places in the data.
    const AttackData& first = BossJacofLogic::getFirstMiniJacof(battle.data().attacks);
    const AttackData& second = BossJacofLogic::getSecondMiniJacof(battle.data().attacks);

    EXPECT_NEAR(battle.runUntilEvent("appear"), 0.8f, FewTicks);
    EXPECT_NEAR(battle.runUntilEvent("launch"), 1 + 3, FewTicks);
    battle.runUntilEvent("crash");
    EXPECT_NEAR(first.position.y, 111, 0.1f);
    EXPECT_EQ(first.velocity, (Point{-300, 0}));
    EXPECT_EQ(second.attackStatus, BossJacofLogic::Orbiting);

    // The wait for the second mini varies between 3 and 4 seconds, counted from the crash of the
    // first.
    EXPECT_NEAR(battle.runUntilEvent("launch"), 3.5f, 0.5f);
    battle.runUntilEvent("crash");
    EXPECT_NEAR(second.position.y, 116, 0.2f);
    EXPECT_EQ(second.velocity, (Point{-390, 0}));

    // Drops the events of the minis, so the list below holds those of Jacof's own charge alone.
    battle.events.clear();
    // The launch comes 2 seconds after the crash, the fire 0.63 + 0.5 later and the end another
    // 0.7 later, 3.83 in all. That agrees with the sounds listed below, where launch and fire are
    // 1.13 apart.
    EXPECT_NEAR(battle.runUntilEvent("beaten"), 2 + 0.63f + 0.5f + 0.7f, 2 * FewTicks);
    EXPECT_THAT(battle.events, ElementsAre("launch", "fire", "beaten"));
    EXPECT_EQ(battle.boss().position.y, 118.5f);
    EXPECT_EQ(battle.boss().hitPoints, 0);
}

TEST(Jacof, AMiniIsDeadlyOnlyBetweenItsLaunchAndItsCrash) {
    WatchedBattle battle(BossId::Jacof);
    AttackData& mini = BossJacofLogic::getFirstMiniJacof(battle.data().attacks);
    // The mini is laid right on the hero, so whether it kills depends on its status and on
    // isActive, not on distance.
    mini.position = battle.hero().position();
    const auto kills = [&] { return battle.manager().checkCollision(battle.hero(), PlayerData()); };
    EXPECT_FALSE(kills());
    mini.attackStatus = BossJacofLogic::Rolling;
    EXPECT_TRUE(kills());
    mini.isActive = false;
    EXPECT_FALSE(kills());
}

TEST(Daham, ThrowsFlatThenInOneArcThenInTwoAndIsHurtOnTheReturn) {
    WatchedBattle battle(BossId::Daham);
    battle.shelterHero();
    battle.runUntilEvent("attack");
    EXPECT_THAT(battle.events, ElementsAre("boss", "hop", "hop", "hop", "attack"));

    // Height is how far the ball rises above its level of 115, so the three throws peak at about
    // 115, 157 and 145.
    for (const auto& [height, arcs] : {std::pair{0, 0}, {42, 1}, {30, 2}}) {
        battle.runUntil([&] { return !battle.data().attacks.empty(); });
        const AttackData& ball = BossDahamLogic::getCurrentAttack(battle.data().attacks);
        float top = 0;
        int rises = 0;
        bool wasRising = false;
        battle.runUntil([&] {
            top = std::max(top, ball.position.y);
            const bool isRising = ball.velocity.y > 0;
            // Counts the starts of a rise, not the ticks spent rising, so each arc adds one.
            rises += isRising && !wasRising;
            wasRising = isRising;
            // The ball becomes active when it reaches the left wall at x 50, which ends the
            // outward flight measured here.
            return ball.isActive;
        });
        EXPECT_NEAR(top, 115 + height, 1.5f);
        EXPECT_EQ(rises, arcs);
        EXPECT_EQ(ball.position.x, 50);

        battle.runUntilEvent("attack gone");
        // Within an update "attack gone" is sent before the hit is reported, so the hit is the
        // last event. The third one takes the last hit point.
        EXPECT_EQ(battle.events.back(), arcs == 2 ? "beaten" : "hurt");
    }
}

TEST(Daham, ABallThatMissesTurnsAtTheRightWallAndCanStillHurt) {
    WatchedBattle battle(BossId::Daham);
    battle.shelterHero();
    battle.runUntilEvent("turn");
    // Lifting Daham by 30 lets the ball fly past under it to the right wall at 430. Putting it
    // back after that turn leaves it in the path of the returning ball.
    battle.boss().position.y += 30;
    battle.runUntilEvent("turn");
    EXPECT_EQ(BossDahamLogic::getCurrentAttack(battle.data().attacks).position.x, 430);
    battle.boss().position.y -= 30;
    EXPECT_LT(battle.runUntilEvent("hurt"), 0.2f);
}

TEST(Frappi, ChoosesItsLanesByItsHitPoints) {
    const std::map<int, std::set<float>> lanesByHitPoints{
        {3, {120}}, {2, {120, 160, 200, 240}}, {1, {160, 200, 240}}};
    for (const auto& [hitPoints, expected] : lanesByHitPoints) {
        WatchedBattle battle(BossId::Frappi);
        battle.shelterHero();
        battle.boss().hitPoints = hitPoints;
        std::vector<float> lanes;
        // Twenty attacks give each lane of a set ample chance to come up, as the comparison below
        // needs all of them.
        while (lanes.size() < 20) {
            battle.runUntilEvent("attack");
            lanes.push_back(firstRecord(battle.data().attacks)->position.y);
        }
        EXPECT_EQ(std::set(lanes.begin(), lanes.end()), expected);
        // With 3 hit points there is one lane, so neighbours repeat. With fewer, no two attacks in
        // a row may share a lane.
        EXPECT_EQ(std::ranges::adjacent_find(lanes) == lanes.end(), hitPoints < 3);
    }
}

TEST(Frappi, IsHurtOnlyThroughAClosedGateAtTheTopOfTheLane) {
    for (const auto& [closedY, isHurt] : {std::pair{140, true}, {180, false}}) {
        WatchedBattle battle(BossId::Frappi);
        battle.shelterHero();
        battle.runUntilEvent("attack");
        // With 3 hit points the fireball flies in the lane at 120. The gate at 140 is at the top
        // of that lane and throws it back; the one at 180 is too high to touch it, and Frappi
        // keeps all 3 points.
        battle.data().gates.at(480).at(closedY).isClosed = true;
        battle.runUntilEvent("attack gone");
        EXPECT_EQ(battle.boss().hitPoints, isHurt ? 2 : 3);
    }
}

TEST(Frappi, AFireballGoesToAndFroBetweenClosedGates) {
    WatchedBattle battle(BossId::Frappi);
    battle.shelterHero();
    battle.runUntilEvent("attack");
    const AttackData& fireball = *firstRecord(battle.data().attacks);
    // A positive speed leads right, back towards Frappi. The gate at 600 is closed only after the
    // turn at 540, so that it meets the fireball on its way back and sends it left again at 300.
    // The gate at 540 is still closed then and turns it a second time.
    for (const auto& [gateX, speed] : {std::pair{540, 480}, {600, -300}, {540, 480}}) {
        battle.data().gates.at(gateX).at(140).isClosed = true;
        battle.runUntilEvent("turn");
        EXPECT_EQ(fireball.velocity.x, speed);
        EXPECT_TRUE(fireball.isActive);
    }
}

TEST(Frappi, TheFloorAndTheGatesKeepPaceWithTheView) {
    WatchedBattle battle(BossId::Frappi);
    battle.shelterHero();
    battle.runUntil([&] { return battle.manager().getScrolled() >= 6000; });
    const BattleData& data = battle.data();
    // Floor blocks are 480 apart, and 5760 is the last multiple of 480 not beyond 6000. Three
    // blocks, at 5760, 6240 and 6720, thus cover the view, and those left behind are gone.
    EXPECT_EQ(firstRecord(data.blocks)->position, (Point{5760, 40}));
    EXPECT_EQ(lastRecord(data.blocks)->position, (Point{6720, 40}));
    EXPECT_EQ(battle.blockViews, 3);
    EXPECT_EQ(firstRecord(data.gates)->position.x, 6000);
    EXPECT_EQ(lastRecord(data.gates)->position, (Point{6840, 260}));

    int gates = 0;
    forEachRecord(battle.data().gates, [&](const GateData&) { ++gates; });
    // As many views as records, so gates that were scrolled away have lost their views too.
    EXPECT_EQ(battle.gateViews, gates);
}

TEST(Bosses, AreHeardWhenTheyActAndNeverOnceBeaten) {
    const struct {
        int bossId;
        std::vector<Sound> sounds;
    } fights[] = {
        // Jacof hovers with a sound once a second until its second mini breaks away, and charges with one.
        {BossId::Jacof,
         {{"fire", 2.789f},
          {"fire", 3.789f},
          {"fire", 4.789f},
          {"launch", 4.8f},
          {"fire", 5.789f},
          {"fire", 6.789f},
          {"fire", 7.789f},
          {"fire", 8.789f},
          {"fire", 9.789f},
          {"launch", 10.3f},
          {"launch", 13.778f},
          {"fire", 14.911f}}},
        // Daham lands, hops twice before each throw, and its ball turns at the left wall.
        {BossId::Daham,
         {{"hop", 0.489f},
          {"hop", 1.189f},
          {"hop", 1.589f},
          {"turn", 3.3f},
          {"hop", 5.489f},
          {"hop", 5.889f},
          {"turn", 7.6f},
          {"hop", 9.845f},
          {"hop", 10.245f},
          {"turn", 11.956f}}},
        // A closed gate throws each of Frappi's fireballs back.
        {BossId::Frappi, {{"turn", 2.333f}, {"turn", 3.211f}, {"turn", 4.156f}}},
    };
    for (const auto& [bossId, sounds] : fights) {
        // Jacof's second mini waits for a varying time, so the times above hold for this seed.
        engine::Random::seed(1);
        WatchedBattle battle(bossId);
        battle.runSheltered([&] { return std::ranges::count(battle.lastUpdate, "curtain") > 0; });
        std::vector<testing::Matcher<Sound>> heard;
        for (const Sound& sound : sounds) heard.push_back(IsHeardAs(sound));
        // The lists must match in length, so a sound made after the boss is beaten would fail the
        // test as well.
        EXPECT_THAT(battle.sounds, testing::ElementsAreArray(heard)) << "boss " << bossId;
    }
}

TEST(Gate, IsLandedOnFromAboveOrCaughtAtItsEnds) {
    const struct {
        const char* name;
        Point from, to;
        float velocityY;
        bool lands;
    } cases[] = {
        {"through its top", {505, 141}, {507, 139}, -1, true},
        {"rising through it", {492, 138}, {494, 140}, 1, false},
        {"level with its middle", {505, 140}, {507, 140}, 0, false},
        {"under its middle", {505, 139}, {507, 138}, -1, false},
        {"toes at its left end", {489, 138}, {491, 137}, -1, true},
        {"too low for its left end", {489, 138}, {491, 136.5f}, -1, false},
        {"heels at its right end", {520, 139}, {522, 138}, -1, true},
        {"past it", {521, 139}, {523, 138}, -1, false},
    };
    for (const auto& [name, from, to, velocityY, lands] : cases) {
        GateData gate = BossLogic::gateColumn(500).front();
        const PlayerData previous{.positionX = from.x, .positionY = from.y};
        PlayerData hero;
        // Must come before the position and speed are set, since it fills in the hero's starting
        // state.
        PlayerLogic::initPlayer(hero);
        hero.positionX = to.x;
        hero.positionY = to.y;
        hero.velocityY = velocityY;
        Point damage;
        // False in all cases, as touching a gate is never deadly. A landing shows in isStoodOn and
        // in the hero's height, which is set to exactly 140.
        EXPECT_FALSE(CollisionLogic::checkPlayerCollision(gate, hero, previous, damage));
        EXPECT_EQ(gate.isStoodOn, lands) << name;
        EXPECT_EQ(hero.positionY, lands ? 140 : to.y) << name;
    }
}

TEST(Gate, ClosesOnce) {
    WatchedBattle battle(BossId::Frappi);
    // Puts the hero just before the gate at 480 and level with its top. He walks across it for
    // many ticks until he is past 520, yet "close" may be reported once.
    battle.hero().positionX = 472;
    battle.hero().positionY = 140;
    battle.runUntil([&] { return battle.hero().positionX > 520; });
    EXPECT_THAT(battle.events, ElementsAre("boss", "close"));
    EXPECT_TRUE(battle.data().gates.at(480).at(140).isClosed);
}

}  // namespace
