#include "Classes/Game/Boss/UI/BossScene.h"

#include <set>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/Game/Boss/Manager/BattleMetrics.h"
#include "Classes/Game/Boss/UI/BossHelpLayer.h"
#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Boss/UI/BossSprite.h"
#include "Classes/Game/Boss/UI/GateSprite.h"
#include "Classes/Game/Layers/Play/MyClippingNode.h"
#include "Classes/Game/Sprites/ControllerSprite.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Widgets/Label.h"
#include "Tests/Support/PlayTest.h"
#include "Tools/Fixtures/PlayedScreens.h"

using namespace testing;
using engine::format;

namespace {

// The first text in or below the node.
const engine::Label* firstLabelIn(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) return label;
    for (const engine::Node* each : node->children()) {
        if (auto* label = firstLabelIn(each)) return label;
    }
    return nullptr;
}

// Where the centre of a pixel of a picture of the window is in the window, which the picture's whole pixels
// cover.
engine::Point pixelCentre(const engine::Image& picture, int column, int row) {
    const engine::Size window = engine::windowSize();
    return {(column + 0.5f) * window.width / picture.width,
            window.height - (row + 0.5f) * window.height / picture.height};
}

// The pixels of a picture of the window whose centres lie in the box.
int pixelsIn(const engine::Image& picture, engine::Rect box) {
    int count = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column)
            count += box.contains(pixelCentre(picture, column, row));
    }
    return count;
}

// The pixels that differ between two pictures of the window, inside the box and outside it.
std::pair<int, int> differences(const engine::Image& one, const engine::Image& other, engine::Rect box) {
    int inside = 0, outside = 0;
    for (int row = 0; row < one.height; ++row) {
        for (int column = 0; column < one.width; ++column) {
            if (one.colorAt(column, row) == other.colorAt(column, row)) continue;
            ++(box.contains(pixelCentre(one, column, row)) ? inside : outside);
        }
    }
    return {inside, outside};
}

// The parameter is the boss.
class BattleScreen : public PlayTest, public WithParamInterface<int> {
protected:
    void enter() { show(BossScene::createScene(stage, boss)); }

    static std::string percentShown() {
        runFor(0.3f);
        const engine::Node* overlay = playScene()->child(BossScene::ResultOverlay);
        return overlay ? firstLabelIn(overlay)->text() : "";
    }
    static BossLayer* bossLayer() { return runningScreen<BossScene>(SceneTags::BossTag)->getBossLayer(); }
    static const BossData& bossData() { return bossLayer()->getManager()->getObjects()->bossData; }

    const int boss = GetParam();
    const int stage = 4 * boss;
};

}  // namespace

TEST_P(BattleScreen, RecordedWinTakesThreeHitsAndIsBooked) {
    enter();
    keepPicture(format("boss-%d-help", boss));
    std::vector<int> hitPoints{3};
    int steps = 0;
    ASSERT_TRUE(playRecordedBattle(boss, [&](int) {
        if (bossData().hitPoints != hitPoints.back()) hitPoints.push_back(bossData().hitPoints);
        if (++steps % 120 == 0) keepPicture(format("boss-%d-step-%04d", boss, steps));
    }));

    EXPECT_THAT(hitPoints, ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(sounds, Contains("SE_BossDamage.wav").Times(2));
    EXPECT_THAT(sounds,
                IsSupersetOf({"SE_Boss.mp3", "SE_BossDeath.wav", "SE_CloseCurtain.mp3", "SE_Peace.mp3"}));
    EXPECT_THAT(java.calls,
                ElementsAre("showIconAd(0)", "showIconAd(0)", format("reportAchievement(%d)", boss),
                            format("reportScore(100, %d)", stage)));
    EXPECT_EQ(PrivateUserDefault::getStageTrials(stage), 1);
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(_GameMode::ModeNormal), stage + 1);
    keepPicture(format("boss-%d-won", boss));
    EXPECT_EQ(percentShown(), "100");
    EXPECT_TRUE(runUntilScreen(SceneTags::EndingTag, 1.5f));
}

TEST_P(BattleScreen, HeroWhoNeverJumpsLosesATryAndScoresNothing) {
    setWindowWidth(std::array{426, 747, 768}[boss - 1]);
    enter();
    ASSERT_TRUE(play({}));
    runFor(0.1f);
    keepPicture(format("boss-%d-lost", boss));

    EXPECT_TRUE(bossLayer()->getField()->child(World::Damage));
    EXPECT_THAT(java.calls,
                ElementsAre("showIconAd(0)", "showIconAd(0)", format("reportScore(0, %d)", stage)));
    EXPECT_EQ(PrivateUserDefault::getStageTrials(stage), 1);
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(_GameMode::ModeNormal), 1);
    EXPECT_EQ(ResultManager::getInstance()->getStageFinishCount(stage), 0);
    EXPECT_EQ(percentShown(), "97");
    EXPECT_TRUE(runUntilScreen(SceneTags::EndingTag, 1.5f));
}

TEST_P(BattleScreen, CountsAtTheirLimitInAHandEditedFileStayThere) {
    constexpr int Most = std::numeric_limits<int>::max();
    for (const bool won : {false, true}) {
        PrivateUserDefault::setStageTrials(stage, Most);
        PrivateUserDefault::setFinishCount(stage, Most);
        ResultManager::getInstance()->loadData(_GameMode::ModeNormal);
        enter();
        runningScreen<BossScene>(SceneTags::BossTag)->endGame(won);

        EXPECT_EQ(PrivateUserDefault::getStageTrials(stage), Most);
        EXPECT_EQ(PrivateUserDefault::getFinishCount(stage), Most);
        if (won) {
            EXPECT_EQ(java.calls.back(), format("reportScore(2147483647, %d)", stage));
        }
    }
}

TEST_P(BattleScreen, BossWaitsForTheHelpAndThePause) {
    enter();
    EXPECT_TRUE(playScene()->child<BossHelpLayer>(BossScene::HelpOverlay));
    EXPECT_TRUE(playLayer()->child<ControllerSprite>(BossLayer::Button));
    const engine::Point start = bossData().position;
    runFor(1);
    EXPECT_EQ(bossData().position, start);

    ASSERT_TRUE(startPlay());
    ASSERT_TRUE(openPause());
    EXPECT_TRUE(playScene()->child<PauseLayer>(BossScene::PauseOverlay));
    const engine::Point paused = bossData().position;
    sounds.clear();
    runFor(1);
    EXPECT_EQ(bossData().position, paused);
    EXPECT_EQ(engine::audio().audibleMusic(), "");

    choose(PauseChoice::Resume);
    EXPECT_THAT(sounds, ElementsAre("SE_Enter.mp3"));
    step();
    EXPECT_NE(bossData().position, paused);
    EXPECT_EQ(engine::audio().audibleMusic(), "BGM_Battle.mp3");
}

// The field fills a window that is as wide or up to a unit wider, and is framed in a wider or a narrower one,
// its floor reaching across all that it shows in. In a wider one what the battle has beyond the field's ends
// stays hidden, the floor and gates that come in ahead of the hero of the scrolling battle too, and the walls
// show whole.
TEST_P(BattleScreen, ShowsTheWholeFieldWithItsWallsAndNothingBeyondIt) {
    needGraphics();
    using engine::Rect;
    constexpr float AFloorRow = 50;  // in the field, through the middle of a row of the floor's cells
    struct Case {
        float width;
        Rect box;
        Rect arena;  // what of the window the objects and the hero may show in
    };
    for (const auto& [width, box, arena] : {Case{426, {{0, 40}, {426, 240}}, {{0, 0}, {426, 320}}},
                                            {568.9f, {{0, 0}, {568, 320}}, {{0, 0}, {568.9f, 320}}},
                                            // the right wall stands past the field's end by 12
                                            {768, {{100, 0}, {568, 320}}, {{100, 0}, {580, 320}}}}) {
        setWindowWidth(width);
        enter();
        BattleField* field = bossLayer()->getField();
        EXPECT_EQ(field->box(), box) << width;
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        bossLayer()->child(BossLayer::Button)->setVisible(false);
        const engine::Image shown = picture();
        for (const int tag : {int(World::Objects), int(World::Hero)}) field->child(tag)->setVisible(false);
        const engine::Image hidden = picture();
        // The objects and the hero cover from 18 to 28 percent of the field's pixels here, in every battle.
        constexpr float LeastCovered = 0.15f;
        const auto [inside, outside] = differences(shown, hidden, arena);
        EXPECT_GT(inside, LeastCovered * pixelsIn(shown, box)) << width;
        EXPECT_EQ(outside, 0) << width;
        // The field's floor across the whole arena, seen without the floor beside it, which goes on under it.
        if (engine::Node* surround = field->child(BattleField::Surround)) surround->setVisible(false);
        const engine::Image bare = picture();
        const int row = int((320 - field->toWindow()({0, AFloorRow}).y) * PixelsPerUnit);
        const int left = int(arena.minX() * PixelsPerUnit), right = int(arena.maxX() * PixelsPerUnit);
        int floorless = 0;
        for (int column = left; column < right; ++column)
            floorless += shown.colorAt(column, row) == bare.colorAt(column, row);
        EXPECT_EQ(floorless, 0) << "columns without the floor at " << width;
        if (width < 768 || boss == 3) continue;  // the scrolling battle has no walls
        const Rect wallPastTheEnd{{668, 100}, {12, 220}};
        EXPECT_GT(differences(shown, hidden, wallPastTheEnd).first, 0.9f * pixelsIn(shown, wallPastTheEnd));
    }
}

// Above a field that is lower than the window, the boss is cut only by the window's edge.
TEST_P(BattleScreen, AtFourToThreeWhatHoversAboveTheFieldShows) {
    needGraphics();
    setWindowWidth(426);
    enter();
    ASSERT_TRUE(startPlay());
    BattleField* field = bossLayer()->getField();
    auto* objects = field->child(World::Objects);
    engine::Node* boss = nullptr;
    for (engine::Node* each : objects->children()) {
        if (dynamic_cast<BossSprite*>(each)) boss = each;
    }
    ASSERT_TRUE(boss);
    boss->setPosition({284 - objects->position().x, field->size().height});  // its centre on the top edge
    const engine::Image shown = picture();
    boss->setVisible(false);
    const engine::Image hidden = picture();
    // The boss's box in the window, and its parts above the field's top and below it.
    const engine::Rect box = boss->toWindow().bounds({}, boss->size());
    const float top = field->box().maxY();
    ASSERT_FLOAT_EQ(top, 280);
    const engine::Rect above{{box.minX(), top}, {box.size.width, std::min(box.maxY(), 320.f) - top}};
    const engine::Rect within{box.origin, {box.size.width, top - box.minY()}};
    for (const auto& [part, where] : {std::pair{above, "above the field"}, {within, "within it"}}) {
        EXPECT_GT(differences(shown, hidden, part).first, 0.25f * pixelsIn(shown, part))
            << "pixels of the boss " << where;
    }
    EXPECT_EQ(differences(shown, hidden, box).second, 0) << "pixels beyond the boss's box";
}

// A framed battle takes no pass off the screen, and costs what one that fills the window costs and what its
// strips add: a draw call for the floor or the walls beside or above the field, one where the field's cut
// parts what it shows from the button and the rest, and their area once, as that floor or those walls. The
// backdrop covers the whole window at every width.
TEST_P(BattleScreen, AFramedBattleIsDrawnInPlaceAtTheCostOfOneThatFillsTheWindowAndOfItsStrips) {
    needGraphics();
    constexpr std::size_t StripDrawCalls = 2;
    constexpr double LayersInAStrip = 1;
    struct Cost {
        std::size_t drawCalls;
        double filled;
        double strips;  // the share of the window around the field
    };
    const auto costAt = [this](float width) {
        setWindowWidth(width);
        engine::Random::seed(1);
        enter();
        EXPECT_TRUE(startPlay());
        runFor(1);
        engine::DrawList list;
        engine::mainLoop().render(list);
        EXPECT_FALSE(engine::Renderer::drawsOffscreen(list)) << width;
        const engine::Rect box = bossLayer()->getField()->box();
        const engine::Size window = engine::windowSize();
        return Cost{list.batches().size(), filledShare(list),
                    1 - box.size.width * box.size.height / (window.width * window.height)};
    };
    const Cost usual = costAt(568);
    for (const float width : {426.f, 568.9f, 768.f}) {
        const Cost framed = costAt(width);
        EXPECT_LE(framed.drawCalls, usual.drawCalls + StripDrawCalls) << width;
        EXPECT_LE(framed.filled, usual.filled + LayersInAStrip * framed.strips) << width;
    }
}

// Above a field that is lower than the window, the walls go on up to the window's top.
TEST_P(BattleScreen, AtFourToThreeTheWallsGoOnUpToTheWindowsTop) {
    if (boss == 3) GTEST_SKIP() << "the scrolling battle has no walls";
    needGraphics();
    setWindowWidth(426);
    enter();
    BattleField* field = bossLayer()->getField();
    const engine::Image shown = picture();
    field->child(BattleField::Surround)->setVisible(false);
    const engine::Image withoutSurround = picture();
    // The walls' cells across the field's ends, in the window's top row of pixels.
    for (const int column : {10 * PixelsPerUnit, 415 * PixelsPerUnit}) {
        EXPECT_NE(shown.colorAt(column, 0), withoutSurround.colorAt(column, 0)) << column;
        EXPECT_NE(shown.colorAt(column, 0), engine::Black) << column;
    }
}

// On a wide screen the floor goes on beside the field to the window's edges, one cell after another across
// the field's edges: as the third battle's floor scrolls by every part of three cells, in the frames between
// two steps as well, and once it has stopped with the boss's fall.
TEST_P(BattleScreen, OnAWideScreenTheFloorGoesOnBesideTheFieldInStepWithIt) {
    needGraphics();
    constexpr int Cell = 20 * PixelsPerUnit, Right = 768 * PixelsPerUnit;
    // In the picture, from the top: within the floor's cells.
    static constexpr int FloorRows[] = {460, 500, 540};
    // The columns that must show the same floor as a cell to their right: across the field's edges, and at
    // the window's.
    static constexpr std::pair<int, int> Stretches[] = {{0, Cell},
                                                        {100 * PixelsPerUnit - Cell, 2 * Cell},
                                                        {668 * PixelsPerUnit - Cell, 2 * Cell},
                                                        {Right - 2 * Cell, Cell}};
    // In the frame drawn that far from the last step to the next.
    const auto expectInStep = [](const std::string& when, float blend = 1) {
        engine::Node* button = bossLayer()->child(BossLayer::Button);
        button->setVisible(false);
        const engine::Image shown = pictureBetweenSteps(blend);
        button->setVisible(true);
        for (const auto& [first, count] : Stretches) {
            int unlike = 0;
            for (const int row : FloorRows) {
                for (int column = first; column < first + count; ++column)
                    unlike += shown.colorAt(column, row) != shown.colorAt(column + Cell, row);
            }
            EXPECT_EQ(unlike, 0) << "from column " << first << ", " << when;
        }
    };
    constexpr int ScrollFrom = 111;  // ticks, 222 units: part of a cell
    const int scrollTicks =
        boss == 3 ? 30 : 1;  // 60 units, the most that the side floors go back by at a time
    setWindowWidth(768);
    enter();
    const engine::Node* objects = bossLayer()->getField()->child(World::Objects);
    float scrolled = 0;
    constexpr int WrapsSeen = 4;  // past the ends of as many cells
    int lastTick = 0, wraps = boss == 3 ? 0 : WrapsSeen;
    bool hasStopped = false;
    ASSERT_TRUE(playRecordedBattle(boss, [&](int ticks) {
        if (ticks >= ScrollFrom && ticks < ScrollFrom + scrollTicks &&
            std::exchange(lastTick, ticks) != ticks)
            expectInStep(format("while it scrolls, at tick %d", ticks));
        const float before = std::exchange(scrolled, objects->position().x);
        // Frames drawn between a step in which the floor has passed a cell's end and the next. Not halfway,
        // where one that glided back by two cells would look in step.
        if (std::fmod(scrolled, 20.f) > std::fmod(before, 20.f) && wraps < WrapsSeen) {
            ++wraps;
            for (const float blend : {1 / 3.f, 2 / 3.f})
                expectInStep(format("%.2f of the way between two steps", blend), blend);
        }
        if (ticks > ScrollFrom && before == scrolled && !std::exchange(hasStopped, true))
            expectInStep("once it has stopped");
    }));
    EXPECT_EQ(lastTick, ScrollFrom + scrollTicks - 1);
    EXPECT_EQ(wraps, WrapsSeen);
    EXPECT_TRUE(hasStopped);
}

TEST_P(BattleScreen, IsWonByTouchesWhereTheButtonIsDrawnOnEveryShape) {
    for (const float width : {426.f, 480.f, 640.f, 694.f, 747.f, 768.f}) {
        bool hasCurtainShown = false;
        setWindowWidth(width);
        enter();
        const auto* button = bossLayer()->child(BossLayer::Button);
        const auto [buttonWidth, buttonHeight] = button->size();
        EXPECT_THAT(button->toWindow()({buttonWidth / 2, buttonHeight / 2}),
                    IsNear(Widgets::mainButtonPosition()));
        const BattleField* field = bossLayer()->getField();
        const MyClippingNode* ring = nullptr;
        ASSERT_TRUE(playRecordedBattle(boss, [&](int) {
            const auto* curtain = bossLayer()->child(BossLayer::Curtain);
            if (!curtain || std::exchange(hasCurtainShown, true)) return;
            keepPicture(format("boss-%d-curtain-%d", boss, int(width)));
            for (const engine::Node* each : curtain->children()) {
                if (auto* hole = dynamic_cast<const MyClippingNode*>(each)) ring = hole;
            }
            ASSERT_TRUE(ring);
            EXPECT_NEAR(ring->stencil()->position().x,
                        field->toWindow()(field->child(World::Hero)->position()).x, 0.01f)
                << width;
        }));
        EXPECT_EQ(bossData().hitPoints, 0) << width;
        runFor(0.3f);
        keepPicture(format("boss-%d-won-%d", boss, int(width)));
        // It closes on as much of the field at every scale: a disc 100 units across in the field's units.
        constexpr float DiscWidth = 144;
        ASSERT_TRUE(ring);
        EXPECT_NEAR(ring->stencil()->scaleX() * DiscWidth, 100 * field->scaleX(), 0.01f) << width;
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoss, BattleScreen, Values(1, 2, 3));

namespace {

using ScrollingBattle = BattleScreen;
INSTANTIATE_TEST_SUITE_P(Frappi, ScrollingBattle, Values(3));

}  // namespace

// In a window wider than the field, the battle that has no walls has stone beyond each end of its field, as
// wide as a wall and from the field's floor to the window's top, and none of it within the field.
TEST_P(ScrollingBattle, OnAWideScreenStoneStandsWhollyBeyondTheFieldsEnds) {
    needGraphics();
    for (const float width : {2560.f / 1080 * 320, 768.f}) {
        setWindowWidth(width);
        enter();
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        BattleField* field = bossLayer()->getField();
        bossLayer()->child(BossLayer::Button)->setVisible(false);
        const engine::Image shown = picture();
        field->child(BattleField::Surround)->setVisible(false);
        const engine::Image bare = picture();
        const engine::Rect box = field->box();
        const float floorTop = field->toWindow()({0, BattleMetrics::FloorTop}).y;
        const engine::Size stone{BattleMetrics::WallWidth, engine::windowSize().height - floorTop};
        for (const float end : {box.minX(), box.maxX()}) {
            const bool isLeft = end == box.minX();
            const engine::Rect beyond{{isLeft ? end - stone.width : end, floorTop}, stone};
            const engine::Rect within{{isLeft ? end : end - stone.width, floorTop}, stone};
            EXPECT_EQ(pixelsIn(shown, beyond) - differences(shown, bare, beyond).first, 0)
                << "pixels without stone beyond " << end << " at " << width;
            EXPECT_EQ(differences(shown, bare, within).first, 0)
                << "pixels of stone within the field at " << end << " at " << width;
        }
    }
}

// At 2560 x 1080 pixels the field ends 95 units in from the window's edges. The gates that are cut at its
// ends come in from behind stone at the right end and go behind it at the left, and nowhere at a line in
// mid-air.
TEST_P(ScrollingBattle, OnAWideScreenTheGatesComeAndGoBehindStoneAtTheFieldsEnds) {
    needGraphics();
    setWindowWidth(2560.f / 1080 * 320);
    enter();
    const BattleField* field = bossLayer()->getField();
    engine::Node* surround = field->child(BattleField::Surround);
    ASSERT_TRUE(surround);
    const engine::Rect box = field->box();
    std::set<float> endsSeen;
    ASSERT_TRUE(playRecordedBattle(boss, [&](int) {
        for (const engine::Node* each : field->child(World::Objects)->children()) {
            if (!dynamic_cast<const GateSprite*>(each) || !each->isShowing()) continue;
            const engine::Rect gate = each->toWindow().bounds({}, each->size());
            for (const float end : {box.minX(), box.maxX()}) {
                if (gate.minX() >= end || gate.maxX() <= end || !endsSeen.insert(end).second) continue;
                const float beyond = end == box.minX() ? end - 1 : end + 1;  // a unit past the cut
                const int column = int(beyond * PixelsPerUnit);
                const int row =
                    int((engine::windowSize().height - gate.minY() - gate.size.height / 2) * PixelsPerUnit);
                const engine::Color shown = picture().colorAt(column, row);
                surround->setVisible(false);
                EXPECT_NE(shown, picture().colorAt(column, row)) << "nothing but the backdrop beyond " << end;
                surround->setVisible(true);
            }
        }
    }));
    EXPECT_EQ(endsSeen.size(), 2u);
}

// In a window 1080 pixels tall, 3.375 pixels to the unit, the field's ends fall on half pixels at every even
// width. The floor beside the field and the field's own, cut at its ends, meet there with no column between
// them that shows what lies behind the floor.
TEST_P(BattleScreen, InAWindow1080PixelsTallTheFloorHasNoGapAtTheFieldsEnds) {
    needGraphics();
    constexpr float Height = 1080, WindowPixelsPerUnit = Height / 320;
    constexpr float FloorRowsUp[] = {50, 70, 90};  // through the middle of each row of the floor's cells
    for (const float width : {2160.f, 2592.f}) {
        engine::mainLoop().setView({"tests", {width, Height}});
        engine::mainLoop().setDesignHeight(320);
        enter();
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        bossLayer()->child(BossLayer::Button)->setVisible(false);  // which stands over the floor
        BattleField* field = bossLayer()->getField();
        const engine::Image shown = picture();
        // What shows through a gap: the backdrop, or the black that the window is cleared to where the floor
        // was taken to hide the backdrop, which is then left out.
        for (engine::Node* each : field->children()) each->setVisible(each->tag() == World::Background);
        const engine::Image floorless = picture();
        for (const float up : FloorRowsUp) {
            const int row = int((320 - field->toWindow()({0, up}).y) * WindowPixelsPerUnit);
            std::vector<int> bare;
            for (int column = 0; column < int(width); ++column) {
                const engine::Color color = shown.colorAt(column, row);
                if (color == floorless.colorAt(column, row) || color == engine::Black) bare.push_back(column);
            }
            EXPECT_THAT(bare, IsEmpty())
                << "columns without floor at " << width << " pixels, " << up << " up";
        }
    }
}
