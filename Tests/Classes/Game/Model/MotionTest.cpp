/*
 * Checks how missiles, lifts, bombs, ghosts, fires and rocks move by calling DataHandler on single
 * records, with no stage around them. Apart from the rock, a record first gets its starting state
 * from an init call, which for some types allows for the time the hero needs to arrive. It is then
 * moved by time steps. In one Step the hero walks 2 units.
 */
#include "Classes/Game/Model/DataHandler.h"

namespace {

constexpr float Step = 1.f / 90;

// The current position is filled in before the init call, which shifts it along the rail.
LiftData liftOnRail(engine::Point start, engine::Size rail) {
    LiftData lift;
    lift.position = start;
    lift.currentX = start.x;
    lift.currentY = start.y;
    DataHandler::initBufferDataWithRail(lift, {{}, rail});
    return lift;
}

GhostData ghostAt(engine::Point position, GhostKind kind) {
    GhostData ghost;
    ghost.position = position;
    ghost.kind = kind;
    DataHandler::initBufferData(ghost);
    return ghost;
}

TEST(Motion, AMissileIsTimedFromWhereItStartsToMove) {
    // The hero walks 180 units a second from 106, so he needs 294 / 180 = 1.6333 s to reach 400,
    // and the lead of 114.3333 is 70 units for each second. At 1000 the lead is 290.1111, which is
    // 70 times 746 / 180, where 746 is 852 - 106; the missile at 106 gets the same lead.
    for (const auto& [x, start] : {std::pair{400.f, 514.33333f}, {1000.f, 1290.1111f}, {106.f, 396.1111f}}) {
        MissileData missile{{x, 0}};
        DataHandler::initBufferData(missile);
        EXPECT_FLOAT_EQ(missile.currentX, start);
    }
}

TEST(Motion, ALiftHoldsItsRiderOnlyAtTheTurnsAroundTheMeeting) {
    EXPECT_NEAR(liftOnRail({500, 0}, {180, 0}).currentX, 534, 1e-3);
    LiftData lift = liftOnRail({300, 100}, {100, 50});
    EXPECT_NEAR(lift.currentX, 306, 1e-3);
    EXPECT_NEAR(lift.currentY, 103, 1e-3);

    std::vector<std::pair<float, bool>> turns;
    for (int i = 0; i < 170; ++i) {
        const float heading = lift.velocityX;
        const bool holds = DataHandler::moveLift(lift, Step, 1);
        // velocityX changes when the lift turns, so comparing it across a step finds the turns.
        // The y tells which end it was: 150 is the far one, at 100 + 50.
        if (lift.velocityX != heading) turns.emplace_back(lift.currentY, holds);
    }
    EXPECT_EQ(turns, (decltype(turns){{150, true}, {100, true}, {150, false}}));
}

TEST(Motion, ALiftWithNoRoomOnItsRailStandsStill) {
    // A width of 0 or less leaves no way to go, even though the rail has a height of 50.
    for (const float width : {0.f, -50.f}) {
        LiftData lift = liftOnRail({300, 100}, {width, 50});
        for (int i = 0; i < 3; ++i) {
            DataHandler::moveLift(lift, Step, 1);
            EXPECT_EQ(std::pair(lift.currentX, lift.currentY), std::pair(300.f, 100.f));
        }
    }
}

TEST(Motion, ABombHopsOntoItsPlacedPointAsTheHeroArrives) {
    BombData bomb{{400, 120}, true};
    DataHandler::initBufferData(bomb);
    // The hero needs (400 - 106) / 180 = 1.6333 s to get there, so this wait leaves 0.65 s for the
    // hop.
    EXPECT_FLOAT_EQ(bomb.waitTime, 0.98333335f);
    float highest = 0;
    for (float heroX = 106; heroX < 390; heroX += 2) {
        DataHandler::moveBomb(bomb, Step, 1);
        highest = std::max(highest, bomb.currentY);
    }
    EXPECT_NEAR(highest, 160, 1);
    EXPECT_NEAR(bomb.currentX, 400, 2);
    EXPECT_EQ(bomb.currentY, 120);
}

TEST(Motion, ADriftingGhostPausesAtTheTopOfItsBob) {
    GhostData ghost = ghostAt({400, 100}, GhostKind::Drifting);
    EXPECT_FLOAT_EQ(ghost.currentX, 442);
    // The first 2 s take it 60 units left and 50 up. Both short updates fall within the pause, in
    // which x stands still too. The full second after them brings it halfway down.
    for (const float dt : {2.f, 0.2f, 0.2f}) {
        DataHandler::driftGhost(ghost, dt, 1);
        EXPECT_EQ(std::pair(ghost.currentX, ghost.currentY), std::pair(382.f, 150.f));
    }
    DataHandler::driftGhost(ghost, 1, 1);
    EXPECT_EQ(ghost.currentY, 125);
}

TEST(Motion, ARingTurnsCounterClockwise) {
    EXPECT_THAT(ghostAt({}, GhostKind::RingOf16).angles,
                testing::ElementsAre(0, 9, 18, 27, 90, 99, 108, 117, 180, 189, 198, 207, 270, 279, 288, 297));
    GhostData ring = ghostAt({500, 200}, GhostKind::RingOf2);
    DataHandler::turnGhost(ring, 1);
    // After one second the first ghost is 70 units left of the centre. Index -1 gives the centre
    // itself.
    EXPECT_LT(DataHandler::calcGhostPosition(ring, 0).distanceTo({430, 200}), 1e-3);
    EXPECT_EQ(DataHandler::calcGhostPosition(ring, -1), ring.position);
}

TEST(Motion, FireAndRocksStopAtTheirLimits) {
    FireData fire{{0, 100}, 4, true};
    DataHandler::initBufferData(fire);
    // Two seconds are enough for the whole way, so the foot is held at a limit and the next update
    // takes it back to the other.
    for (const float foot : {230, 40, 230}) {
        DataHandler::moveFire(fire, 2, 1);
        EXPECT_EQ(fire.currentY, foot);
    }
    for (const auto& [isGrowing, height] : {std::pair{true, 280}, {false, 0}}) {
        RockData rock;
        rock.isGrowing = isGrowing;
        DataHandler::resizeRock(rock, 10, 1);
        EXPECT_EQ(rock.currentHeight, height);
    }
}

}  // namespace
