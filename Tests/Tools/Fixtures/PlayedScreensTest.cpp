#include "Tools/Fixtures/PlayedScreens.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/Game/Boss/UI/BossScene.h"
#include "Engine/Core/Device.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Texture.h"

namespace {

const ScreenVisit& visitNamed(const std::vector<ScreenVisit>& visits, const std::string& name) {
    const auto found = std::ranges::find(visits, name, &ScreenVisit::name);
    if (found == visits.end()) throw std::runtime_error("no visit " + name);
    return *found;
}

}  // namespace

// The benchmarks play a castle's recording as it wins in the window: as it was recorded where the window is
// an even number of units wide, delayed a tick at each pipe where it is not. Either way the door brings on
// the battle, in a window that keeps its width.
TEST(PlayedScreens, BringOnTheFirstBattleInWindowsOfEvenAndOfOddWidth) {
    for (const float pixelsWide : {960.f, 1494.f}) {  // 480 and 747 units
        const PlayedScreens game({pixelsWide, 640});
        const float width = engine::windowSize().width;
        const auto visits = PlayedScreens::visits();
        const ScreenVisit& intoBattle = visitNamed(visits, "into-battle-1");

        const Reached reached = intoBattle.reach();
        EXPECT_TRUE(reached) << width;
        EXPECT_GT(reached.startStep.value_or(0), 0) << width;
        EXPECT_EQ(engine::windowSize().width, width);
        for (int frame = 0; frame < intoBattle.frames; ++frame) PlayedScreens::step();
        EXPECT_NE(dynamic_cast<BossScene*>(PlayScene::running()), nullptr) << width;
    }
}

// A play's busiest second is the one whose frames cost the most to draw by the processor, where plain colour
// costs little: in the first battle it begins 1583 steps into play, where counting each pixel alike would
// choose the second 1626 steps in.
TEST(PlayedScreens, FindAPlaysBusiestSecondByWhatItsFramesCostToDraw) {
    const PlayedScreens game(engine::DefaultFrameSize);
    const Reached reached = visitNamed(PlayedScreens::visits(), "battle-01").reach();
    EXPECT_TRUE(reached);
    EXPECT_EQ(reached.startStep, 1583);
}

TEST(PlayedScreens, ChooseTheFirstOfTheCostliestRunsOfFrames) {
    const struct {
        std::vector<double> costs;
        int frames;
        std::optional<int> start;
    } cases[] = {
        {{3, 3, 1, 1, 1}, 2, 0},    {{1, 1, 1, 3, 3}, 2, 3},  // the last whole run
        {{1, 2, 1, 1, 2, 1}, 3, 0}, {{1, 1, 4}, 3, 0},       {{1, 1, 4}, 1, 2},
        {{1, 1}, 3, std::nullopt},  {{}, 1, std::nullopt},
    };
    for (const auto& [costs, frames, start] : cases)
        EXPECT_EQ(costliestRun(costs, frames), start) << testing::PrintToString(costs) << " in " << frames;
}

// Drawn by the processor, a pixel of plain colour costs a fifteenth of a textured one, whether it blends or
// not; the filled share counts each alike.
TEST(PlayedScreens, CountAPixelOfPlainColourAsAFifteenthOfAPicturesToDraw) {
    constexpr engine::Size Window{568, 320};
    constexpr engine::Rect Quarter{{}, {Window.width / 2, Window.height / 2}};
    engine::Texture texture(engine::Image(16, 16));
    const struct {
        const char* name;
        std::function<void(engine::DrawList&)> draw;
        double cost, filled;
    } cases[] = {
        {"half a window of opaque plain colour",
         [&](engine::DrawList& list) {
             list.addFill({}, {{}, {Window.width, Window.height / 2}});
         },
         0.5 / 15, 0.5},
        {"a window of blended plain colour",
         [&](engine::DrawList& list) {
             list.addFill({{}, engine::Black, 128}, {{}, Window});
         },
         1. / 15, 1},
        {"a quarter of picture",
         [&](engine::DrawList& list) {
             list.addPicture({}, Quarter, texture, {{}, {16, 16}});
         },
         0.25, 0.25},
    };
    for (const auto& [name, draw, cost, filled] : cases) {
        engine::DrawList list;
        list.begin(Window);
        draw(list);
        EXPECT_DOUBLE_EQ(drawingCost(list), cost) << name;
        EXPECT_DOUBLE_EQ(filledShare(list), filled) << name;
    }
}
