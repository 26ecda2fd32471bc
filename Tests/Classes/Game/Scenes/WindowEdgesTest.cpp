#include "Classes/App/Look.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Engine/Core/Format.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tools/Fixtures/InstallStage.h"
#include "Tools/Fixtures/StageBuilder.h"

using namespace engine;

namespace {

constexpr int SeaProbeInset = 12 * EngineTest::PixelsPerUnit;  // where the sea surely is, if it is anywhere
constexpr int SeaRows = 4 * EngineTest::PixelsPerUnit;         // at the bottom, where the sea has no waves
// More black than a sky of colour ever shows at an edge.
constexpr int BandRows = 8 * EngineTest::PixelsPerUnit;

enum class Edge { Left, Right };
enum class Sea { Nowhere, Left, Both };  // along which edges the sea runs at the bottom

int longestBlackRun(const Image& picture, int column) {
    int longest = 0;
    for (int row = 0, run = 0; row < picture.height; ++row) {
        run = picture.colorAt(column, row) == Black ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool isSeaLikeFurtherIn(const Image& picture, int column, int inner) {
    constexpr int Tolerance = 8;
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= Tolerance; };
    for (int row = picture.height - SeaRows; row < picture.height; ++row) {
        const Color edge = picture.colorAt(column, row), in = picture.colorAt(inner, row);
        if (!near(edge.r, in.r) || !near(edge.g, in.g) || !near(edge.b, in.b)) return false;
    }
    return true;
}

// What shows that the picture stops short of an edge of the window, which is black where nothing is drawn:
// black all the way down, or a band of black beside a sky of another colour, or at the bottom something
// else than the sea that lies a little further in.
std::string edgeFault(const Image& picture, Edge edge, bool hasSea, Color sky) {
    const bool isLeft = edge == Edge::Left;
    const int column = isLeft ? 0 : picture.width - 1;
    const int inner = isLeft ? SeaProbeInset : picture.width - 1 - SeaProbeInset;
    const char* side = isLeft ? "left" : "right";
    const int blackRows = longestBlackRun(picture, column);
    if (blackRows == picture.height) return format("the %s edge is black", side);
    if (sky != Black && blackRows >= BandRows)
        return format("the %s edge is black down %d rows", side, blackRows);
    if (hasSea && !isSeaLikeFurtherIn(picture, column, inner))
        return format("the sea stops short of the %s edge", side);
    return "";
}

ObjectsData stageOn(int background, bool hasBoss = false) {
    ObjectsData stage =
        StageBuilder().ground(0, 3000).pipes(1400, ActionType::SingleJump, (background + 1) % 6).goal(2600);
    stage.switchers.at(0).backgroundType = background;
    stage.hasBoss = hasBoss;
    return stage;
}

// The parameter is the width of the window. Every screen and overlay covers the whole of it.
class WindowEdges : public FrontEndTest, public testing::WithParamInterface<float> {
protected:
    WindowEdges() { setWindowWidth(GetParam()); }

    // A sky told to be of another colour than black must reach the edges too.
    void expectBothEdgesCovered(const std::string& name, Sea sea = Sea::Both, Color sky = Black) {
        keepPicture(format("edges-%s-%d", name.c_str(), int(GetParam())));
        const Image shown = picture();
        EXPECT_EQ(edgeFault(shown, Edge::Left, sea != Sea::Nowhere, sky), "") << name;
        EXPECT_EQ(edgeFault(shown, Edge::Right, sea == Sea::Both, sky), "") << name;
    }

    void enterStage(ObjectsData stage, int number = 5) {
        installStage(std::move(stage), number, writableFolder.path);
        show(GameScene::createScene(Normal, number));
    }
};

// From 4:3 to the widest shape, with the monitor of 2560 x 1080 pixels on the way.
INSTANTIATE_TEST_SUITE_P(Widths, WindowEdges,
                         testing::Values(426.f, 568.f, 747.f, 2560.f / 1080 * 320, 768.f),
                         [](const testing::TestParamInfo<float>& width) {
                             return std::to_string(int(width.param));
                         });

// A battle frames its field on every shape: from 4:3 through 3:2, 16:10, 16:9, 2:1, 19.5:9, 21:9 and the
// monitor of 2560 x 1080 pixels to the widest.
using BattleEdges = WindowEdges;
INSTANTIATE_TEST_SUITE_P(Widths, BattleEdges,
                         testing::Values(426.f, 480.f, 512.f, 568.f, 640.f, 694.f, 747.f, 2560.f / 1080 * 320,
                                         768.f),
                         [](const testing::TestParamInfo<float>& width) {
                             return std::to_string(int(width.param));
                         });

}  // namespace

TEST_P(WindowEdges, TitleMapAndLoading) {
    show(TitleScene::scene());
    expectBothEdgesCovered("title", Sea::Left);  // the island stands at the bottom right

    for (int cleared : {0, 5, 9}) {
        clearStagesUpTo(cleared);
        show(SelectScene::createScene(Normal, false));
        runFor(1);
        expectBothEdgesCovered(format("map-%d", cleared));
    }
    press({300, 150});  // halfway back to the second world
    dragTo({400, 150});
    step();
    expectBothEdgesCovered("map-swiped");
    release({301, 150});
    runFor(1);

    tapStageOnMap(9);
    runFor(2);
    expectBothEdgesCovered("loading");
}

TEST_P(WindowEdges, MapMovies) {
    clearStagesUpTo(2);
    show(SelectScene::createScene(Normal, false));
    runFor(0.2f);
    expectBothEdgesCovered("map-stars");
    show(SelectScene::createScene(Normal, true));
    runFor(0.88f);
    expectBothEdgesCovered("map-unlocking");

    clearStagesUpTo(4);
    show(SelectScene::createScene(Normal, true));
    runFor(3.6f);
    expectBothEdgesCovered("map-next-world");
}

TEST_P(WindowEdges, StageOnEveryBackgroundAndItsOverlays) {
    for (int background = 0; background < 6; ++background) {
        const std::string name = format("stage-%d", background);
        const Color sky = SkyColors[background];
        // The old sky still shows at the left when the next one has come in.
        const Color skies = sky == Black ? Black : SkyColors[(background + 1) % 6];
        enterStage(stageOn(background));
        expectBothEdgesCovered(name + "-help", Sea::Both, sky);
        ASSERT_TRUE(startPlay());
        runFor(1);
        expectBothEdgesCovered(name, Sea::Both, sky);
        ASSERT_TRUE(runUntil([this] { return sounds.back() == "SE_Pipe.mp3"; }, 10));
        runFor(2.2f);  // the next area's sky follows the pipes in
        expectBothEdgesCovered(name + "-next-area", Sea::Both, skies);
    }

    enterStage(stageOn(5, true), 4);
    ASSERT_TRUE(startPlay());
    runFor(1);
    expectBothEdgesCovered("stage-castle");
    ASSERT_TRUE(openPause());
    expectBothEdgesCovered("stage-pause");
}

// The all-clear ending is left out: its pages stand on black, which a picture cannot tell from nothing.
TEST_P(WindowEdges, ResultOverlayAndScreens) {
    enterStage(StageBuilder().ground(0, 2000).add(TriangleData{{560, 121.5f}}).goal(1106));
    ASSERT_TRUE(play({}));
    runFor(0.5f);
    expectBothEdgesCovered("stage-result");

    for (int stage : {1, 4}) {
        show(EndingScene::createScene(Normal, stage, true));
        runFor(0.5f);
        expectBothEdgesCovered(format("clear-%d", stage), Sea::Nowhere);
    }
    show(EndingScene::createScene(Normal, 1, false));
    expectBothEdgesCovered("over", Sea::Nowhere);
}

TEST_P(BattleEdges, EveryBattleWithItsHelpPauseAndResult) {
    for (int boss = 1; boss <= 3; ++boss) {
        show(BossScene::createScene(4 * boss, boss));
        expectBothEdgesCovered(format("boss-%d-help", boss));
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        expectBothEdgesCovered(format("boss-%d", boss));
        ASSERT_TRUE(openPause());
        expectBothEdgesCovered(format("boss-%d-pause", boss));
        choose(PauseChoice::Resume);
        ASSERT_TRUE(runUntil([] { return playScene()->child(BossScene::ResultOverlay); }, 20));
        runFor(0.3f);
        expectBothEdgesCovered(format("boss-%d-result", boss));
    }
}
