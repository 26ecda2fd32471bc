/*
 * Builds pieces of terrain and checks that the strips they are made of join without a gap, an
 * overlap that shows, or a tile larger than its frame. Some tests read the children's boxes and
 * positions directly; others draw the pieces and compare pixels, at two pixels to a unit. The
 * tests rely on the order of the children, in which the tiles or ropes come first and the edges or
 * gears last.
 */
#include "Classes/Game/Sprites/Terrain/BarNode.h"
#include "Classes/Game/Sprites/Terrain/BlockNode.h"
#include "Classes/Game/Sprites/Terrain/GroundNode.h"
#include "Classes/Game/Sprites/Terrain/RailNode.h"
#include "Classes/Game/Sprites/Terrain/SliderNode.h"
#include "Engine/Scene/ColorLayer.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/ViewTest.h"

using namespace engine;
using Terrain = ViewTest;

TEST_F(Terrain, IsCutIntoTilesNoLargerThanTheirFrames) {
    using Boxes = std::vector<Rect>;
    const auto tilesOf = [](const Node* node, std::size_t edges) {
        Boxes boxes;
        for (const Node* tile : node->children()) boxes.push_back(tile->bounds());
        // Drops the edges, which are the last children, so the node must have at least that many.
        boxes.resize(boxes.size() - edges);
        return boxes;
    };
    EXPECT_EQ(tilesOf(GroundNode::create(0, 9), 2), (Boxes{{{0, 0}, {2, 9}}}));
    EXPECT_EQ(tilesOf(GroundNode::create(317.5f, 9), 2),
              (Boxes{{{0, 0}, {319.5f, 9}}, {{318.5f, 0}, {1, 9}}}));
    // A ground is 2 units wider than asked, here 640. Its tiles are up to 319.5 wide and start
    // 318.5 apart, so neighbours overlap by one unit: 0, 318.5, 637, with 3 left for the last.
    EXPECT_EQ(tilesOf(GroundNode::create(638, 9), 2),
              (Boxes{{{0, 0}, {319.5f, 9}}, {{318.5f, 0}, {319.5f, 9}}, {{637, 0}, {3, 9}}}));
    EXPECT_EQ(tilesOf(BarNode::create(639, false), 2), (Boxes{{{0, 0}, {320, 20}}, {{320, 0}, {320, 20}}}));
    // Nine cells of 20 make 180, cut into 160 and 20 both ways, and the tiles are listed column by
    // column from the bottom.
    EXPECT_EQ(
        tilesOf(BlockNode::create(9, 9, false), 0),
        (Boxes{{{0, 0}, {160, 160}}, {{0, 160}, {160, 20}}, {{160, 0}, {20, 160}}, {{160, 160}, {20, 20}}}));
    EXPECT_EQ(tilesOf(BlockNode::create(3, 0, false), 0), Boxes{});
    EXPECT_EQ(tilesOf(SliderNode::create(11), 0), (Boxes{{{0, 0}, {160, 20}}, {{160, 0}, {60, 20}}}));
}

TEST_F(Terrain, RopeRunsUnbrokenFromGearToGear) {
    for (Point end : {Point{640, 0}, {400, -300}, {0, 0}}) {
        const auto& parts = RailNode::create(end.x, end.y, true)->children();
        Point reached;
        for (const Node* rope : std::span(parts).first(parts.size() - 2)) {
            EXPECT_THAT(rope->position(), IsNear(reached));
            // The far end of a rope is its own point (width, 0) put through its rotation. The rail
            // has no parent here, so window coordinates are the rail's own and the next rope must
            // start at this point.
            reached = rope->toWindow()({rope->size().width, 0});
        }
        EXPECT_THAT(reached, IsNear(end));
        EXPECT_EQ(parts.back()->position(), end);
    }
}

TEST_F(Terrain, NoSkyShowsBetweenStripsAtAnyScroll) {
    setWindowWidth(747);
    Node* sky = showAlone(ColorLayer::create(Black));
    Node* terrain = sky->addTagged(Node::create(), 0);
    for (bool bossSkin : {false, true}) {
        const float y = bossSkin ? 150 : 0;
        // Stacked without gaps, the ground fills 0 to 50, the bar 50 to 70 and the blocks 70 to
        // 130, with the slider at 130 to 150. The boss skin repeats the pile from 150 up.
        terrain->addTagged(GroundNode::create(800, 50, false, bossSkin), 0, {0, y});
        terrain->addTagged(BarNode::create(800, bossSkin), 0, {0, y + 50});
        terrain->addTagged(BlockNode::create(40, 3, bossSkin), 0, {0, y + 70});
    }
    terrain->addTagged(SliderNode::create(40), 0, {0, 130});

    // At two pixels to a unit these are shifts of 20, 20.4 and 20.5 pixels, so the seams are tried
    // on whole pixels and between them.
    for (float scrolled : {10.f, 10.2f, 10.25f}) {
        terrain->setX(-scrolled);
        sky->setColor(Black);
        const Image overBlack = picture();
        sky->setColor(White);
        const Image overWhite = picture();
        // The same scene is drawn over black and over white, and a pixel that differs lets the sky
        // through. The seven heights cross the seven pieces, one each; y = 25 is 50 rows above the
        // bottom.
        for (int y : {25, 60, 100, 140, 175, 210, 250}) {
            const int row = overBlack.height - 2 * y;
            for (int x = 0; x < overBlack.width; ++x)
                ASSERT_EQ(overBlack.colorAt(x, row), overWhite.colorAt(x, row)) << x / 2 << ", " << y;
        }
    }
    keepPicture("terrain-strips");
}

TEST_F(Terrain, ShadowIsEvenUnderAllTheStripsOfAPiece) {
    setWindowWidth(747);
    Node* sea = showAlone(ColorLayer::create(White));
    sea->addTagged(GroundNode::create(698, 50, true), 0, {0, 10});
    const Image shown = picture();
    // Two units below the ground's lower edge at 10, where nothing but its shadow falls.
    const int row = shown.height - 2 * 8;
    // The ground is 698 + 2 = 700 units wide, or 1400 pixels. Where strips overlap, a shadow drawn
    // twice would be darker than at pixel 1.
    for (int x = 2; x < 2 * 700; ++x) ASSERT_EQ(shown.colorAt(x, row), shown.colorAt(1, row)) << x / 2.f;
}

TEST_F(Terrain, MissingFrameIsAnErrorAndDrawsNothing) {
    LogRecord log;
    const GroundNode* ground = make<GroundNode>(100, 50, false, "no_such_frame.png");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no_such_frame.png")));
    EXPECT_EQ(ground->children().size(), 2u) << "only its edges";
}
