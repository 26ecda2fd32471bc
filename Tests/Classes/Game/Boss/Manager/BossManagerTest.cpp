/*
 * Plays whole boss battles without a screen and checks what BossManager does and reports.
 * BossReplay feeds recorded touches to the manager tick by tick and receives its reports, which
 * CountingReplay and WatchedBattle keep for inspection. Chance comes from the global Random and
 * the window from the global device, so tests that depend on them set them before they build a
 * battle. The last test skips the fight and leads the manager through its ending by hand.
 */
#include "Classes/Game/Boss/Manager/BossManager.h"

#include <gmock/gmock.h>

#include "Engine/Core/Device.h"
#include "Engine/Core/Random.h"
#include "Tests/Classes/Game/Boss/Manager/WatchedBattle.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/Recordings.h"
#include "Tools/Courses/Widths.h"
#include "Tools/Replay/BossReplay.h"

using engine::Point;
using testing::ElementsAre;

namespace {

constexpr int AllBosses[] = {BossId::Jacof, BossId::Daham, BossId::Frappi};

// These overrides do not call those of BossReplay, so showDarkLayer has to set the inherited
// isCurtainClosing itself. The optionals stay empty until the report comes, which tells "never
// shown" from a point at the origin.
struct CountingReplay : BossReplay {
    using BossReplay::BossReplay;
    void incrementProgress() override { ++hits; }
    void animatePlayer(PlayerAnimation animation) override { animations.push_back(animation); }
    void showDamageEffect(const Point& position) override { damage = position; }
    void showDarkLayer(const Point& position) override {
        spot = position;
        isCurtainClosing = true;
    }

    int hits = 0;
    std::vector<PlayerAnimation> animations;
    std::optional<Point> damage;
    std::optional<Point> spot;
};

TEST(Battle, TheRecordingsWinInEveryWindowWhateverTheLuck) {
    for (const int width : WindowWidths) {
        engine::device.windowSize.width = static_cast<float>(width);
        for (const int bossId : AllBosses) {
            // Frappi's fireballs come in varying lanes, so its one recording has to win under 20
            // seeds; the other bosses are played with one.
            for (int seed = 1; seed <= (bossId == BossId::Frappi ? 20 : 1); ++seed) {
                engine::Random::seed(seed);
                EXPECT_EQ(BossReplay(bossId).play(recordedBattle(bossId)), Replay::Outcome::Won)
                    << "boss " << bossId << ", seed " << seed << ", width " << width;
            }
        }
    }
}

// Every tick of the fight: the hero, the boss, and the first attack if any.
std::vector<std::array<float, 6>> traceOf(int bossId, std::uint32_t seed, const Touches& touches) {
    // Seeding comes before the replay is built, so that anything drawn while it is set up is
    // repeatable too.
    engine::Random::seed(seed);
    BossReplay replay(bossId);
    std::vector<std::array<float, 6>> trace;
    replay.play(touches, [&](int, const PlayerData& hero) {
        const BattleData& battle = *replay.run().getObjects();
        const AttackData* attack = firstRecord(battle.attacks);
        // Without an attack the last two numbers are 0, which keeps each row at six.
        const Point at = attack ? attack->position : Point{};
        trace.push_back({hero.positionX, hero.positionY, battle.bossData.position.x,
                         battle.bossData.position.y, at.x, at.y});
    });
    return trace;
}

TEST(Battle, IsTheSameFightInEveryWindow) {
    for (const int bossId : AllBosses) {
        for (const std::uint32_t seed : {1u, 2u}) {
            // A loss as well as a win: the hero who never jumps meets the first attack.
            for (const Touches& touches : {recordedBattle(bossId), Touches()}) {
                // Width 568 gives the reference. The other traces must equal it float for float
                // and have as many ticks, so any window width that leaked into the rules of the
                // fight would show.
                engine::device.windowSize.width = 568;
                const auto usual = traceOf(bossId, seed, touches);
                for (const float width : {426.f, 768.f}) {
                    engine::device.windowSize.width = width;
                    EXPECT_EQ(traceOf(bossId, seed, touches), usual)
                        << "boss " << bossId << ", seed " << seed << ", width " << width;
                }
            }
        }
    }
}

TEST(Battle, EachBossKillsAHeroWhoNeverJumps) {
    for (const float width : {426, 568, 747, 768}) {
        engine::device.windowSize.width = width;
        for (const int bossId : AllBosses) {
            CountingReplay replay(bossId);
            // An empty list of touches is a hero who never jumps. He dies before the boss has lost
            // a hit point.
            EXPECT_EQ(replay.play({}), Replay::Outcome::Killed);
            EXPECT_EQ(replay.hits, 0);
            EXPECT_FALSE(replay.run().getIsTouchEnabled());
            // The point is in screen coordinates. Frappi's view scrolls, so there a position in
            // the field would lie further to the right than 106. value() throws if no damage was
            // shown.
            EXPECT_LT(replay.damage.value().distanceTo({106, 110}), 16) << "on the screen, at the hero";
        }
    }
}

TEST(Battle, TheWallsStandAtTheEndsOfTheFieldAndReachTheTopOfTheWindow) {
    for (const float width : {426.f, 568.f, 768.f}) {
        engine::device.windowSize = {width, 330};
        BossReplay replay(BossId::Daham);
        std::vector<std::array<float, 4>> blocks;
        forEachRecord(replay.run().getObjects()->blocks, [&](const BlockData& block) {
            blocks.push_back({block.position.x, block.position.y, 1.f * block.columns, 1.f * block.rows});
        });
        // Each row holds x, y, columns and rows. The floor's three rows lead from 40 to the walls'
        // 100, so a row is 20 high. Twelve rows add 240 and reach the window's height of 330,
        // while eleven would stop short of it. The width of the window changes none of these
        // numbers.
        EXPECT_EQ(blocks, (decltype(blocks){{0, 40, 29, 3}, {0, 100, 2, 12}, {540, 100, 2, 12}})) << width;
    }
}

TEST(Battle, TheHeroJumpsOnceUntilHeLandsAndRunsOnlyWhileTheViewScrolls) {
    using enum PlayerAnimation;
    for (const auto& [bossId, x, onFloor] :
         {std::tuple{BossId::Jacof, 106, Stay}, {BossId::Frappi, 306, Walk}}) {
        CountingReplay replay(bossId);
        while (replay.nextTick() < 100) {
            // The touch at tick 20 starts the jump. The one at tick 30 comes while he is in the
            // air and must not start another, so Jump is expected once.
            if (replay.nextTick() == 20 || replay.nextTick() == 30) replay.touch(true);
            replay.playTick();
        }
        EXPECT_THAT(replay.animations, ElementsAre(onFloor, Jump, onFloor));
        EXPECT_EQ(replay.hero().position(), (Point{1.f * x, 98}));
        // The hero starts at 106. With Frappi he is at 306 after 100 ticks and the view has
        // scrolled the same 200, so he keeps his place on the screen; with Jacof both stay where
        // they were.
        EXPECT_EQ(replay.run().getScrolled(), x - 106);
    }
}

TEST(Battle, AfterThreeHitsTheCurtainClosesOnTheStandingHero) {
    for (const int bossId : AllBosses) {
        CountingReplay replay(bossId);
        replay.play(recordedBattle(bossId));
        EXPECT_EQ(replay.hits, 3);
        EXPECT_EQ(replay.spot, (Point{106, 110}));
        // This holds for Frappi too, where he walks during the fight: the view has stopped by the
        // end, and he stands.
        EXPECT_EQ(replay.animations.back(), PlayerAnimation::Stay);
    }
}

TEST(Battle, AnUpdateReportsInTheOrderOfItsSteps) {
    enum class Hero { Standing, Sheltered };
    // Each case names a moment by one report and lists all reports of that update in order. In the
    // two deadly cases "damage" comes first and "kill" last, with the moves of that update still
    // made in between. The hit that beats Frappi sends no "background", unlike the hits before it.
    const struct {
        const char* moment;
        int bossId;
        Hero hero;
        const char* report;  // the first update that sends it is the one looked at
        std::vector<std::string> reports;
    } updates[] = {
        {"Jacof arrives",
         BossId::Jacof,
         Hero::Sheltered,
         "appear",
         {"move boss", "appear", "appear", "hero y"}},
        {"a mini crashes",
         BossId::Jacof,
         Hero::Sheltered,
         "crash",
         {"move boss", "move attack", "progress", "crash", "move attack", "hero y"}},
        {"Jacof reaches the wall",
         BossId::Jacof,
         Hero::Sheltered,
         "beaten",
         {"move boss", "progress", "beaten", "hero y"}},
        {"the ball comes back to Daham",
         BossId::Daham,
         Hero::Sheltered,
         "hurt",
         {"move boss", "move attack", "attack gone", "progress", "hurt", "hero y"}},
        {"Frappi comes down",
         BossId::Frappi,
         Hero::Sheltered,
         "scroll",
         {"scroll", "move boss", "hero y", "background"}},
        {"the floor and the gates come on",
         BossId::Frappi,
         Hero::Sheltered,
         "gate",
         {"block", "gate", "gate", "gate", "gate", "scroll", "move boss", "hero y", "background"}},
        {"a fireball comes back to Frappi",
         BossId::Frappi,
         Hero::Sheltered,
         "hurt",
         {"scroll", "move boss", "move attack", "attack gone", "progress", "hurt", "hero y", "background"}},
        {"Frappi's last hit stops the view",
         BossId::Frappi,
         Hero::Sheltered,
         "beaten",
         {"scroll", "move boss", "move attack", "attack gone", "progress", "beaten", "hero y"}},
        {"the ball kills",
         BossId::Daham,
         Hero::Standing,
         "kill",
         {"damage", "move boss", "move attack", "hero y", "kill"}},
        {"a fireball kills",
         BossId::Frappi,
         Hero::Standing,
         "kill",
         {"damage", "scroll", "move boss", "move attack", "hero y", "background", "kill"}},
    };
    for (const auto& [moment, bossId, hero, report, reports] : updates) {
        engine::Random::seed(1);
        WatchedBattle battle(bossId);
        // Looks at the latest update alone, so the run stops with the reports of that update still
        // in lastUpdate.
        const auto isSent = [&] { return std::ranges::count(battle.lastUpdate, report) > 0; };
        // A sheltered hero lives long enough for the late moments of a fight; a standing one is
        // there to be killed.
        hero == Hero::Sheltered ? battle.runSheltered(isSent) : battle.runUntil(isSent);
        EXPECT_THAT(battle.lastUpdate, testing::ElementsAreArray(reports)) << moment;
    }
}

TEST(Battle, TheEndingWaitsTwoSecondsAndThenForTheViewsReportsInOrder) {
    BossReplay replay(BossId::Daham);
    BossManager& manager = replay.run();
    // Taking the battle out of its movie and the boss down to 0 hit points leads straight to the
    // ending, with no fight to play.
    manager.setIsInMovie(false);
    manager.getObjects()->bossData.hitPoints = 0;
    int updates = 0;
    // The limit of 1000 ends the loop should the status never change. Two seconds at 90 updates
    // each are 180, and one more update may be needed to notice that they are over.
    for (; manager.getMovieStatus() == 0 && updates < 1000; ++updates) manager.update(Replay::StepTime);
    EXPECT_NEAR(updates, 181, 1);

    // The same report means different things by its place: the first GoalWalk leads on to the
    // curtain, and the second, after CurtainClosing, wins the battle.
    manager.updateEndingStatus(BattleEndingStatus::GoalWalk);
    manager.updateEndingStatus(BattleEndingStatus::CurtainClosing);
    EXPECT_EQ(replay.outcome(), std::nullopt);
    manager.updateEndingStatus(BattleEndingStatus::GoalWalk);
    EXPECT_EQ(replay.outcome(), Replay::Outcome::Won);

    LogRecord log;
    // The ending is already over, so a further report is logged as an error that names the source
    // file.
    manager.updateEndingStatus(BattleEndingStatus::Finished);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("BossManager.cpp")));
}

}  // namespace
