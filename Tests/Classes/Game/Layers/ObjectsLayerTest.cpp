/*
 * Sets stage records on an ObjectsLayer and checks the nodes, frames, opacities and sounds that
 * come of them. The fixture stacks a background, the layer and a face layer for the fronts of
 * pipes, which the layer reaches through its delegate. An object is addressed by handing its
 * record back, so the tests keep the record, change its current values and pass it on to move,
 * resize, hide or remove what it placed.
 */
#include "Classes/Game/Layers/Stage/ObjectsLayer.h"

#include "Classes/Game/Layers/Background/BackLayer.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Tests/Support/ViewTest.h"

using namespace engine;
using namespace testing;

namespace {

GhostData ghostAt(Point position, GhostKind kind) {
    GhostData ghost;
    ghost.position = position;
    ghost.kind = kind;
    DataHandler::initBufferData(ghost);
    return ghost;
}

class ObjectViews : public ViewTest {
protected:
    ObjectViews() { open(0); }

    // Each call builds a new screen and points layer and fronts into it, so nodes fetched before
    // the call belong to the old screen.
    void open(int backgroundType) {
        Node* screen = Node::create();
        screen->addChild(BackLayer::create(backgroundType));
        layer = screen->addTagged(ObjectsLayer::create(), 1);
        fronts = screen->addTagged(ObjectsFaceLayer::create(), 2);
        layer->setDelegate(fronts);
        showAlone(screen);
    }

    // Sets the object, and returns the node that this has added.
    Node* set(const auto& record) {
        // The result is the first child that was not there before, so an object made of several
        // nodes yields just one of them.
        const auto before = layer->children();
        layer->setObject(record);
        for (const auto& node : layer->children()) {
            if (std::ranges::count(before, node) == 0) return node;
        }
        // Tests rely on this null for records that add nothing to the layer, such as a goal at x
        // 0.
        return nullptr;
    }

    // One of everything, in a width of 426.
    void forEachExhibit(auto&& visit) {
        // The records are built anew with the same values on each call, so a second walk can
        // remove what a first one has set.
        visit(GroundData{{0, 40}, {190, 76}});
        visit(RockData{{200, 40}, {60, 50}, false, 50});
        visit(AtlantisData{{270, 40}, {50, 76}});
        visit(GroundData{{330, 40}, {500, 76}});
        visit(BarData{{10, 190}, {100, 20}});
        visit(ScaffoldData{{120, 190}});
        visit(BlockData{{170, 190}, 3, 2});
        visit(ConveyorData{{10, 285}});
        visit(SliderData{{140, 290}, 4});
        visit(RailData{{240, 170}, {80, 50}});
        visit(TriangleData{{21, 215.5f}, true, 2});
        visit(TriangleData{{21, 180.5f}, false, 3});
        visit(SpikeData{{85, 220}});
        visit(BombData{{140, 250}, false, 140, 250});
        visit(FireData{{230, 86}, 3});
        visit(MissileData{{200, 260}, 200});
        visit(SpringData{{95, 123}});
    }

    ObjectsLayer* layer = nullptr;
    ObjectsFaceLayer* fronts = nullptr;
};

}  // namespace

TEST_F(ObjectViews, EachFillsItsCollisionBoxAndGoesWithItsRecord) {
    forEachExhibit([this](const auto& record) {
        SCOPED_TRACE(static_cast<int>(record.Type));
        const Rect shown = set(record)->bounds();
        const Rect box = ObjectsHandler::getObjectRect(record);
        EXPECT_THAT(shown.origin, IsNear(box.origin));
        EXPECT_NEAR(shown.maxX(), box.maxX() + 1, 1) << "terrain may overlap its neighbour by 2";
        EXPECT_NEAR(shown.maxY(), box.maxY(), 0.01f);
    });
    // Removing twice must lower the count by one: the repeat has to find nothing and leave the
    // other objects alone.
    forEachExhibit([this](const auto& record) {
        const std::size_t count = layer->children().size();
        layer->removeObject(record);
        layer->removeObject(record);
        EXPECT_EQ(layer->children().size(), count - 1);
    });
}

TEST_F(ObjectViews, BossSkinChangesThePicturesOfWhatIsSetAfterwards) {
    for (int type = 0; type < 6; ++type) {
        const bool isCastle = type == 5;
        // The remainder spreads three widths over six types, so type 5, the castle, is drawn at
        // 747.
        setWindowWidth(std::array{426, 568, 747}[type % 3]);
        open(type);
        layer->setBossSkin(isCastle);
        forEachExhibit([this](const auto& record) { layer->setObject(record); });
        layer->setObject(LiftData{.position{260, 185}, .railExtent{}});
        layer->setObject(ghostAt({260, 280}, GhostKind::Still));
        layer->setObject(ghostAt({290, 280}, GhostKind::Blinking));
        layer->setObject(ghostAt({520, 215}, GhostKind::RingOf16));
        layer->setObject(PipeData{{150, 112}});
        layer->setObject(GoalData{{350, 112}});
        layer->setObject(BestRecord{325});
        runFor(0.2f);
        keepPicture("objects-" + std::to_string(type));

        // The front of the pipe must be the face layer's sole child, while the castle's back,
        // main_pipe_boss_1.png, is looked for among the layer's own children.
        EXPECT_THAT(fronts->children(),
                    ElementsAre(ShowsFrame(isCastle ? "main_pipe_boss_2.png" : "main_pipe_2.png")));
        EXPECT_THAT(layer->children(),
                    Contains(ShowsFrame("main_goal_princess.png")).Times(isCastle ? 0 : 1));
        for (const char* frame :
             {"main_enemy_2_boss.png", "main_enemy_3_boss.png", "main_pipe_boss_1.png", "main_goal_boss.png"})
            EXPECT_THAT(layer->children(), Contains(ShowsFrame(frame)).Times(isCastle ? 1 : 0)) << frame;
    }
}

TEST_F(ObjectViews, MovingObjectsAreFoundByWhereTheyWerePlaced) {
    const Point placed{300.5f, 150.5f};
    DMObjectsDelegate& reports = *layer;
    // Record is deduced from the method's parameter. Its position stays as placed, which is how
    // the node is found, while the new place goes into currentX and currentY where the record has
    // them.
    const auto expectMove = [&]<class Record>(void (DMObjectsDelegate::*move)(const Record&),
                                              Point expected) {
        Record record;
        record.position = placed;
        Node* node = set(record);
        if constexpr (requires { record.currentX; }) record.currentX = 20;
        if constexpr (requires { record.currentY; }) record.currentY = 30;
        std::invoke(move, reports, record);
        EXPECT_EQ(node->position(), expected) << static_cast<int>(record.Type);
        layer->removeObject(record);
        // A move for an object already removed must be harmless and add no node, which the empty
        // layer at the end confirms.
        std::invoke(move, reports, record);
    };
    expectMove(&DMObjectsDelegate::moveConveyor, {20, placed.y});
    expectMove(&DMObjectsDelegate::moveLift, {20, 30});
    expectMove(&DMObjectsDelegate::moveBomb, {20, 30});
    expectMove(&DMObjectsDelegate::driftGhost, {20, 30});
    expectMove(&DMObjectsDelegate::moveFire, {placed.x, 30});
    expectMove(&DMObjectsDelegate::moveMissile, {20, placed.y});
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(ObjectViews, RingShowsEachGhostWhereItKills) {
    GhostData ring = ghostAt({300, 160}, GhostKind::RingOf16);
    Node* node = set(ring);
    // The model turns the record first, then the view follows it. Child i is compared with ghost
    // i, so the two must agree in order as well as in place.
    DataHandler::turnGhost(ring, 0.4f);
    layer->turnGhost(ring);

    ASSERT_EQ(node->children().size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_THAT(node->toWindow()(node->children()[i]->position()),
                    IsNear(DataHandler::calcGhostPosition(ring, i)));
}

TEST_F(ObjectViews, OnlyABlinkingGhostHidesAndItComesBackSteady) {
    const GhostData still = ghostAt({100, 160}, GhostKind::Still);
    const GhostData blinking = ghostAt({200, 160}, GhostKind::Blinking);
    Node* stillNode = set(still);
    Node* node = set(blinking);
    layer->showGhost(blinking);
    runFor(0.5f);
    EXPECT_EQ(node->opacity(), 51);

    // Both are asked to hide, but the still ghost must ignore it.
    layer->hideGhost(still);
    layer->hideGhost(blinking);
    EXPECT_TRUE(stillNode->isVisible());
    EXPECT_FALSE(node->isVisible());

    layer->showGhost(blinking);
    runFor(0.3f);
    EXPECT_TRUE(node->isVisible());
    // The blink has to start over when the ghost returns, not go on from the 51 it had faded to:
    // after 0.3 seconds it is at 204, four fifths of 255.
    EXPECT_EQ(node->opacity(), 204);
}

TEST_F(ObjectViews, RockShakesGrowsFromItsBaseAndSettlesWhereItStood) {
    RockData rock{{100, 40}, {400, 50}, true, 50};
    Node* node = set(rock);
    layer->startShakeRock(rock);
    step();
    // The rock stands at y 40, so a value above 41 means the first step of shaking has lifted it
    // by more than 1.
    EXPECT_GT(node->position().y, 41);

    rock.currentHeight = 75;
    layer->resizeRock(rock);
    layer->endShakeRock(rock);
    step();
    EXPECT_EQ(node->position(), rock.position);
    for (const Node* part : node->children()) {
        // Bounds of the parts are relative to the rock's base. Whatever reaches below 0 is shadow
        // and must still end at 0, while the rest must reach the new height of 75.
        const bool isShadow = part->bounds().minY() < 0;
        EXPECT_EQ(part->bounds().maxY(), isShadow ? 0 : 75);
    }
}

TEST_F(ObjectViews, SpringMissileAndFalseGroundAreHeard) {
    const SpringData spring{{100, 120}};
    const MissileData missile{{400, 150}};
    const AtlantisData atlantis{{200, 40}, {100, 76}};
    layer->setBossSkin(true);
    set(spring);
    set(missile);
    Node* falseGround = set(atlantis);
    EXPECT_TRUE(runUntil([=] { return falseGround->opacity() < 210; }, 0.3f)) << "it does not flicker";

    layer->expandSpring(spring);
    // Two moves of the same missile must give one sound, so SE_MissileBoss.mp3 stands once in the
    // list below.
    layer->moveMissile(missile);
    layer->moveMissile(missile);
    layer->hideAtlantis(atlantis);
    EXPECT_THAT(sounds, ElementsAre("SE_Spring.wav", "SE_MissileBoss.mp3", "SE_Atlantis.wav"));
    EXPECT_FALSE(falseGround->isVisible());
}

TEST_F(ObjectViews, PipeFrontsComeScrollAndGoWithTheirBacks) {
    SwitcherData switcher{512, true, ActionType::Fly, 0, {406, 112}, {618, 140}};
    EXPECT_FALSE(set(switcher));

    // With isStart cleared, the same record now gives a pipe at each of its two points.
    switcher.isStart = false;
    layer->setObject(switcher);
    layer->scrollObjects(300);
    // Scrolling the layer must carry the fronts along, or they would part from their backs: 406 -
    // 300 = 106 and 618 - 300 = 318 in both.
    for (const Node* half : std::array<Node*, 2>{layer, fronts}) {
        ASSERT_EQ(half->children().size(), 2u);
        EXPECT_EQ(half->toWindow()(half->children()[0]->position()), (Point{106, 112}));
        EXPECT_EQ(half->toWindow()(half->children()[1]->position()), (Point{318, 140}));
    }

    layer->removeObject(switcher);
    EXPECT_THAT(layer->children(), IsEmpty());
    EXPECT_THAT(fronts->children(), IsEmpty());
}

TEST_F(ObjectViews, GoalAndMarkerAreShownOnce) {
    EXPECT_FALSE(set(GoalData{{0, 112}}));
    for (int x : {300, 400}) {
        layer->setObject(GoalData{{float(x), 112}});
        layer->setObject(BestRecord{x});
    }
    const auto at = [](Point point) { return Pointee(Property(&Node::position, point)); };
    const std::vector<Node*> nodes(layer->children().begin(), layer->children().end());
    // The records at 400 come second and are ignored. One goal makes two nodes 60 apart, and the
    // marker comes first among the children although it was set after the goal.
    EXPECT_THAT(nodes, ElementsAre(at({300, 0}), at({300, 112}), at({360, 112})));

    // Default records are enough here, so neither object is looked up by its position.
    layer->removeObject(BestRecord{});
    layer->removeObject(GoalData{});
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(ObjectViews, EffectsRemoveThemselves) {
    layer->showJumpEffect({100, 100});
    layer->showFlyEffect({100, 100}, false);
    layer->onReportObjectsCollision({{0, 0}, {10, 10}});
    layer->onReportObjectsCollision({{0, 0}, {20, 20}});
    runFor(0.18f);
    EXPECT_THAT(layer->children(),
                ElementsAre(ShowsFrame("main_effect_jump.png"), ShowsFrame("main_char_fly_2.png"), _));
    // At 0.21 seconds one child is left of the three, and by 1.26 seconds that one must be gone
    // too.
    runFor(0.03f);
    EXPECT_EQ(layer->children().size(), 1u);
    runFor(1.05f);
    EXPECT_THAT(layer->children(), IsEmpty());
}
