/*
 * Runs CollisionLogic on a hero against floors, boxes and hazards. Platform tests are tables of
 * single steps: expectOutcome builds the hero before and after a step and compares the returned
 * value, the hero and the platform with the expected outcome. Hazards are tested at one position,
 * without a previous hero, through kills. A ring of ghosts is checked against single spikes put
 * where its ghosts are.
 */
#include "Classes/Game/Logic/CollisionLogic.h"

#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Model/DataHandler.h"

using engine::Point;

namespace {

enum Outcome { Missed, Landed, Bumped, Killed };

struct Move {
    const char* what;
    Point from, to;
    Outcome outcome;
    // Becomes a jumpCount of 1 or 0. The two moves from {90, 240} to {170, 219} differ in this
    // alone: the jump lands on the box, the drop misses it.
    bool hasJumped = true;
};

PlayerData heroInAir(Point position) {
    PlayerData hero;
    PlayerLogic::initPlayer(hero);
    PlayerLogic::setPlayerDrop(hero);
    hero.positionX = position.x;
    hero.positionY = position.y;
    return hero;
}

// The platform is taken by value because the check marks isStoodOn on it, so each move starts with
// an unmarked copy.
void expectOutcome(auto platform, float surfaceY, const Move& move) {
    SCOPED_TRACE(move.what);
    PlayerData hero = heroInAir(move.to);
    hero.velocityY = move.to.y - move.from.y;
    hero.jumpCount = move.hasJumped;
    PlayerLogic::setPlayerDirection(hero, move.to.x >= move.from.x);
    Point damage;

    EXPECT_EQ(CollisionLogic::checkPlayerCollision(platform, hero, heroInAir(move.from), damage),
              move.outcome == Killed);
    EXPECT_EQ(hero.isDead, move.outcome == Killed);
    EXPECT_EQ(platform.isStoodOn, move.outcome == Landed);
    EXPECT_EQ(hero.isHeadBumped, move.outcome == Bumped);
    // A bump leaves the hero's head level with the platform's underside.
    const float underneath = platform.position.y - hero.bodyHeight;
    EXPECT_EQ(hero.positionY, move.outcome == Landed   ? surfaceY
                              : move.outcome == Bumped ? underneath
                                                       : move.to.y);
}

TEST(FloorCollision, LandsOnTheTopAndKillsAtTheSides) {
    const Move moves[] = {
        {"walking along", {150, 112}, {152, 112}, Landed},
        {"level with the top, not below it", {150, 118}, {152, 116}, Missed},
        {"catching the edge at the top", {93, 117}, {95, 116}, Landed},
        {"catching the edge 16 below", {93, 101}, {95, 100}, Landed},
        {"too low to catch the edge", {93, 100}, {95, 99.5}, Killed},
        {"rising past the top", {93, 111}, {95, 112}, Missed},
        {"rising into the corner", {93, 103}, {95, 104}, Killed},
        {"rising through the side in one step", {99, 100}, {101, 114}, Killed},
        {"the same, facing back", {301, 100}, {299, 114}, Killed},
        {"leaving the left side, facing back", {99, 60}, {97, 61}, Missed},
    };
    // The ground's top is 40 + 76 = 116 and a landed hero stands 4 lower, at 112. At the edge, a
    // fall to 100 is still lifted to 112, while one to 99.5 kills.
    for (const Move& move : moves) expectOutcome(GroundData{{100, 40}, {200, 76}}, 112, move);

    // The current height of 100 counts, not the 76 of its size: 40 + 100 - 4 = 136.
    RockData grown{{100, 40}, {200, 76}, true, 100};
    expectOutcome(grown, 136, {"a rock has its current height", {150, 138}, {152, 137}, Landed});
}

TEST(BoxCollision, LandsBumpsAndKills) {
    const Move moves[] = {
        {"falling on it", {120, 225}, {122, 220}, Landed},
        {"from two margins below the top", {120, 216}, {122, 215}, Landed},
        {"from lower than that", {120, 215.5}, {122, 215}, Missed},
        {"jumping back over its corner", {165, 218}, {158, 217}, Landed},
        {"jumping clean across it", {90, 240}, {170, 219}, Landed},
        {"dropping clean across it", {90, 240}, {170, 219}, Missed, false},
        {"jumping across, under its corner", {90, 217}, {170, 216.5}, Killed},
        {"rising under it", {120, 176}, {122, 180}, Bumped},
        {"rising under its edge", {99, 174}, {101, 180}, Bumped},
        {"running into its side", {92, 200}, {94, 200}, Killed},
        {"head against its lower corner", {93, 182}, {95, 182}, Killed},
        {"passing underneath", {99, 170}, {101, 170}, Missed},
        {"through its side in one step", {90, 190}, {170, 190}, Killed},
    };
    // With a top of 220 and a margin of 2 the hero stands at 218. A fall that starts at 216, two
    // margins down, still lands, and one from 215.5 does not.
    for (const Move& move : moves) expectOutcome(BlockData{{100, 200}, 3, 1}, 218, move);
    expectOutcome(ScaffoldData{{100, 200}}, 248,
                  {"a scaffold's margin is 4", {120, 244}, {122, 243}, Landed});
}

// Both widths are fixed at 4, so the limits tested below do not depend on what initPlayer sets.
bool kills(const auto& enemy, Point heroPosition) {
    PlayerData hero = heroInAir(heroPosition);
    hero.backWidth = hero.frontWidth = 4;
    Point damage;
    return CollisionLogic::checkPlayerCollision(enemy, hero, damage);
}

TEST(HazardCollision, CirclesMustOverlapNotJustTouch) {
    const SpikeData spike{{100, 112}};
    // Pairs a quarter apart enclose each limit: sideways it lies between 14 and 14.25 from the
    // spike's x.
    const std::pair<Point, bool> cases[] = {{{85.75, 100}, false},  {{86, 100}, true},
                                            {{100, 122.25}, false}, {{100, 122}, true},
                                            {{100, 77.75}, false},  {{100, 78}, true}};
    for (const auto& [position, isDeadly] : cases)
        EXPECT_EQ(kills(spike, position), isDeadly) << position.x << ',' << position.y;
}

TEST(HazardCollision, EveryPieceOfARowOrAColumnKills) {
    EXPECT_TRUE(kills(TriangleData{{100, 112}, true, 3}, {144, 100}));
    EXPECT_FALSE(kills(TriangleData{{100, 112}, true, 3}, {166, 100}));
    EXPECT_FALSE(kills(TriangleData{{100, 112}, true, 0}, {100, 100}));
    // The fire was placed at y 40 but is now at 200, so it kills at 225 and no longer at 40.
    EXPECT_TRUE(kills(FireData{{100, 40}, 2, true, 200}, {100, 225}));
    EXPECT_FALSE(kills(FireData{{100, 40}, 2, true, 200}, {100, 40}));
}

TEST(HazardCollision, ARingKillsExactlyWhereOneOfItsGhostsWould) {
    struct Area {
        Point from, to;
        float step;
    };
    // All round the ring, and finely over the top of it, where a ghost faces the hero's head or feet.
    const Area areas[] = {{{-210, -220}, {210, 200}, 7}, {{-30, 120}, {30, 200}, 0.5f}};
    // Also as far along as a stage may place it, where a unit has the fewest bits behind the point.
    for (const Point centre : {Point{0, 0}, Point{999'000, 150}}) {
        GhostData ring;
        ring.kind = GhostKind::RingOf24;
        ring.position = centre;
        DataHandler::initBufferData(ring);
        for (const auto& [from, to, step] : areas) {
            int hits = 0;
            for (float x = from.x; x < to.x; x += step) {
                for (float y = from.y; y < to.y; y += step) {
                    // Near 999,000 neighbouring floats are 1/16 apart, which still holds steps of
                    // 7 and 0.5 exactly.
                    const Point feet = centre + Point{x, y};
                    bool isHit = false;
                    for (int i = 0; i < 24; ++i)
                        isHit |= kills(SpikeData{DataHandler::calcGhostPosition(ring, i)}, feet);
                    ASSERT_EQ(kills(ring, feet), isHit) << feet.x << ',' << feet.y;
                    hits += isHit;
                }
            }
            // Without enough hits in each area, ring and spikes could agree merely by both missing
            // everywhere.
            EXPECT_GT(hits, 100);
        }
    }
}

}  // namespace
