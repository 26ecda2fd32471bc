#include "Tools/Fixtures/PlayedScreens.h"

#include <algorithm>

#include "Classes/Game/Boss/UI/BossScene.h"
#include "Engine/Core/Device.h"
#include "Engine/Render/Texture.h"

// The benchmarks play a castle's recording as it wins in the window: as it was recorded where the window is
// an even number of units wide, delayed a tick at each pipe where it is not. Either way the door brings on
// the battle, in a window that keeps its width.
TEST(PlayedScreens, BringOnTheFirstBattleInWindowsOfEvenAndOfOddWidth) {
    for (const float pixelsWide : {960.f, 1494.f}) {  // 480 and 747 units
        const PlayedScreens game({pixelsWide, 640});
        const float width = engine::windowSize().width;
        const auto visits = PlayedScreens::visits();
        const auto intoBattle = std::ranges::find(visits, "into-battle-1", &ScreenVisit::name);
        ASSERT_NE(intoBattle, visits.end());

        EXPECT_TRUE(intoBattle->reach()) << width;
        EXPECT_EQ(engine::windowSize().width, width);
        for (int frame = 0; frame < intoBattle->frames; ++frame) PlayedScreens::step();
        EXPECT_NE(dynamic_cast<BossScene*>(PlayScene::running()), nullptr) << width;
    }
}

// Drawn by the processor, a picture over a quarter of the window costs more than a plain colour over all of
// it, such as the surround of a closing circle.
TEST(PlayedScreens, CountAPlainColourAsFarCheaperToDrawThanAPicture) {
    constexpr engine::Size Window{568, 320};
    engine::Texture texture(engine::Image(16, 16));
    const auto costOf = [&](const auto& draw) {
        engine::DrawList list;
        list.begin(Window);
        draw(list);
        return drawingCost(list);
    };
    const double plain = costOf([](engine::DrawList& list) {
        list.addFill({{}, engine::Black, 128}, {{}, Window});
    });
    const double picture = costOf([&](engine::DrawList& list) {
        list.addPicture({}, {{}, {Window.width / 2, Window.height / 2}}, texture, {{}, {16, 16}});
    });
    EXPECT_LT(plain, picture);
}
