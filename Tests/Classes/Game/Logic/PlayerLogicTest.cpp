/*
 * Checks the hero's vertical motion by calling PlayerLogic directly, with no stage and no
 * collisions, so nothing stops a fall; the fixture starts him walking at (106, 112).
 */
#include "Classes/Game/Logic/PlayerLogic.h"

namespace {

struct HeroPhysics : testing::Test {
    HeroPhysics() {
        PlayerLogic::initPlayer(hero);
        PlayerLogic::setPlayerWalk(hero);
    }
    void step() { PlayerLogic::updatePlayerWithoutCollision(hero, 1.f / 90, 1); }

    PlayerData hero;
};

TEST_F(HeroPhysics, AJumpRisesFortyTwoUnitsAndLastsFortyFourSteps) {
    PlayerLogic::setPlayerJump(hero);
    // The rise of 3.84647 times 90 is 346.18, more than the 329.73 left afterwards: a step moves
    // him with the old velocity and then takes gravity off it.
    step();
    EXPECT_FLOAT_EQ(hero.positionY, 115.84647f);
    EXPECT_FLOAT_EQ(hero.velocityY, 329.72635f);

    int steps = 1;
    float highest = 0;
    for (; hero.positionY >= 112; ++steps) {
        step();
        highest = std::max(highest, hero.positionY);
    }
    EXPECT_EQ(steps, 44);
    EXPECT_NEAR(highest - 112, 42.39, 0.01);
    // Forty-four steps of 2 units, or 180 units a second, make the 88.
    EXPECT_EQ(hero.positionX, 106 + 88);
}

TEST_F(HeroPhysics, ThrustKicksOffOnlyFromASurface) {
    PlayerLogic::setPlayerFly(hero);
    EXPECT_NEAR(hero.velocityY, 86.545, 0.001);
    step();
    EXPECT_GT(hero.positionY, 112);

    // He is now off the surface, so the thrust must leave the velocity the spring gave him as it
    // is.
    PlayerLogic::setPlayerSpringFly(hero);
    PlayerLogic::setPlayerFly(hero);
    EXPECT_EQ(hero.velocityY, hero.jumpVelocity);
}

TEST_F(HeroPhysics, AStrongDropCutsOnlyAClimbFasterThanAJump) {
    PlayerLogic::setPlayerJump(hero);
    PlayerLogic::setPlayerDropStrongly(hero);
    EXPECT_EQ(hero.velocityY, hero.jumpVelocity);
    PlayerLogic::setPlayerSpringJump(hero);
    PlayerLogic::setPlayerDropStrongly(hero);
    EXPECT_EQ(hero.velocityY, 0);
}

}  // namespace
