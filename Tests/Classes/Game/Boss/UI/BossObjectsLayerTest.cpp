/*
 * Drives the layer that draws a boss battle's objects by hand, with no battle behind it, and
 * checks what it leaves on screen and in the list of sounds. A test places a record with
 * setObject, passes the same record to later calls, and lets time run between them. As effects
 * take time, each wait is set to fall before or after an expected change.
 */
#include "Classes/Game/Boss/UI/BossObjectsLayer.h"

#include "Tests/Support/ViewTest.h"

using namespace engine;
using namespace testing;

namespace {

class BattleViews : public ViewTest {
protected:
    static AttackData attackOf(int boss) {
        AttackData attack;
        attack.type = boss;
        // Both start equal, but a test that moves the attack changes position alone, and the layer
        // must still find its sprite.
        attack.keyPosition = attack.position = {300.5f, 200};
        return attack;
    }

    // Members are initialised in this order, so the sheet exists before the layer is created.
    SpriteSheet sheet{"boss_gameimage.plist"};
    BossObjectsLayer* layer = showAlone(BossObjectsLayer::create());
};

}  // namespace

TEST_F(BattleViews, MiniJacofComesAndGoesInAPuff) {
    AttackData attack = attackOf(BossId::Jacof);
    layer->setObject(attack);
    const Node* sprite = layer->children().front();
    layer->showAttack(attack);
    step();
    EXPECT_THAT(layer->children(),
                ElementsAre(ShowsFrame("main_boss_1_2.png"), ShowsFrame("main_effect_fog.png")));
    EXPECT_FALSE(sprite->isVisible());
    runFor(0.25f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(layer->children().size(), 1u);

    attack.position = {50, 110};
    layer->moveAttack(attack);
    layer->killAttack(attack);
    // Brackets the moment of hiding: still visible 0.65 s after the kill, hidden by 0.72 s.
    runFor(0.65f);
    EXPECT_TRUE(sprite->isVisible());
    runFor(0.07f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->position(), attack.position);
    // The killed sprite stays in the layer, only hidden, so the new puff is the second child.
    EXPECT_EQ(layer->children().at(1)->position(), attack.position);
    EXPECT_THAT(sounds, ElementsAre("SE_Fire.wav", "SE_BossDamage.wav"));
}

TEST_F(BattleViews, BallIsSeenAndHeardAtOnceAndLeavesNothingBehind) {
    const AttackData ball = attackOf(BossId::Daham);
    layer->setObject(ball);
    EXPECT_TRUE(layer->children().front()->isVisible());
    EXPECT_THAT(sounds, ElementsAre("SE_AttackCircle.wav"));

    layer->killAttack(ball);
    layer->removeObject(ball);
    // Waits out a whole second, so that a puff that came late would be caught too.
    EXPECT_FALSE(runUntil([this] { return !layer->children().empty(); }, 1));
}

TEST_F(BattleViews, BossBlinksWhenHurtAndFadesInTenPuffsWhenKilled) {
    const BossData boss(BossId::Daham);
    layer->setObject(boss);
    // Placing the same boss again must not add a second sprite.
    layer->setObject(boss);
    ASSERT_EQ(layer->children().size(), 1u);
    const Node* sprite = layer->children().front();

    layer->hurtBoss(boss);
    step(4);
    EXPECT_LT(sprite->color().g, 50);
    runFor(1);
    EXPECT_EQ(sprite->color(), White);

    layer->killBoss(boss);
    int puffs = 0;
    runFor(0.05f);
    for (int i = 0; i < 12; ++i) {
        runFor(0.2f);
        // Samples at 0.25, 0.45 and so on up to 2.45 s, leaving out the boss's own sprite. A puff
        // that lasted through two samples would count twice.
        puffs += layer->children().size() - 1;
    }
    EXPECT_EQ(puffs, 10);
    EXPECT_EQ(sprite->opacity(), 0);
    EXPECT_THAT(sounds, ElementsAre("SE_BossDamage.wav", "SE_BossDeath.wav"));

    layer->removeObject(boss);
    // A call for a boss already removed must add nothing.
    layer->hurtBoss(boss);
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(BattleViews, EachSoundThatTheFightAsksForPlaysItsOwnEffect) {
    const std::pair<void (BossObjectsLayer::*)(), const char*> rings[] = {
        {&BossObjectsLayer::ringFireSound, "SE_Fire.wav"},
        {&BossObjectsLayer::ringAttackFireSound, "SE_AttackFire.wav"},
        {&BossObjectsLayer::ringAttackCircleSound, "SE_AttackCircle.wav"},
        {&BossObjectsLayer::ringJumpSound, "SE_BossJump.wav"},
    };
    for (const auto& [ring, effect] : rings) {
        sounds.clear();
        (layer->*ring)();
        EXPECT_THAT(sounds, ElementsAre(effect));
    }
}

TEST_F(BattleViews, GateClosesOnceWithItsShutterBelowIt) {
    const GateData gate{{200, 140}, {20, 1}};
    layer->setObject(gate);
    layer->closeGate(gate);
    layer->closeGate(gate);

    const Node* sprite = layer->children().front();
    ASSERT_EQ(sprite->children().size(), 1u);
    // The shutter's corner lies 40 units below the gate's y of 140.
    EXPECT_EQ(sprite->children().front()->toWindow()({0, 0}), (Point{200, 100}));
    EXPECT_THAT(sounds, ElementsAre("SE_Gate.wav"));
}
