#include "Classes/Game/Boss/UI/BossScene.h"

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/Game/Boss/UI/BossHelpLayer.h"
#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Sprites/ControllerSprite.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Format.h"
#include "Engine/Widgets/Label.h"
#include "Tests/Support/PlayTest.h"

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

// The pixels that differ between two pictures of the window, inside the box and outside it.
std::pair<int, int> differences(const engine::Image& one, const engine::Image& other, engine::Rect box) {
    constexpr float PixelsPerUnit = 2;
    int inside = 0, outside = 0;
    for (int row = 0; row < one.height; ++row) {
        for (int column = 0; column < one.width; ++column) {
            if (one.colorAt(column, row) == other.colorAt(column, row)) continue;
            const engine::Point centre{(column + 0.5f) / PixelsPerUnit,
                                       engine::windowSize().height - (row + 0.5f) / PixelsPerUnit};
            ++(box.contains(centre) ? inside : outside);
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

    EXPECT_TRUE(bossLayer()->getField()->child(BossLayer::Damage));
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
    EXPECT_TRUE(playScene()->child<BossHelpLayer>(5));
    EXPECT_TRUE(playLayer()->child<ControllerSprite>(6));
    const engine::Point start = bossData().position;
    runFor(1);
    EXPECT_EQ(bossData().position, start);

    ASSERT_TRUE(startPlay());
    ASSERT_TRUE(openPause());
    EXPECT_TRUE(playScene()->child<PauseLayer>(6));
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

// What the battle has beyond the field stays hidden: Jacof coming down from above it, and the floor and
// gates that come in ahead of the hero, and the background that lies on.
TEST_P(BattleScreen, ShowsTheWholeFieldAndNothingBeyondIt) {
    needGraphics();
    using engine::Rect;
    for (const auto& [width, box] :
         {std::pair{426.f, Rect{{0, 40}, {426, 240}}}, {768.f, Rect{{100, 0}, {568, 320}}}}) {
        setWindowWidth(width);
        enter();
        ASSERT_TRUE(startPlay());
        runFor(0.5f);
        BattleField* field = bossLayer()->getField();
        EXPECT_EQ(field->box(), box) << width;
        const engine::Image shown = picture();
        field->setVisible(false);
        const auto [inside, outside] = differences(shown, picture(), box);
        field->setVisible(true);
        EXPECT_GT(inside, 0.2f * box.size.width * box.size.height) << width;
        EXPECT_EQ(outside, 0) << width;
    }
}

// On a wide screen the floor goes on beside the field, one cell after another across the field's edges, also
// once the third battle's floor has scrolled by part of a cell.
TEST_P(BattleScreen, OnAWideScreenTheFloorGoesOnBesideTheFieldInStepWithIt) {
    needGraphics();
    constexpr int PixelsPerUnit = 2, Cell = 20 * PixelsPerUnit;
    constexpr int FloorRows[] = {460, 500, 540};  // in the picture, from the top: within the floor's cells
    setWindowWidth(768);
    enter();
    ASSERT_TRUE(startPlay());
    runFor(1.23f);
    bossLayer()->child(BossLayer::Button)->setVisible(false);
    const engine::Image shown = picture();
    for (const int edge : {100 * PixelsPerUnit, 668 * PixelsPerUnit}) {
        int unlike = 0;
        for (const int row : FloorRows) {
            for (int column = edge - Cell; column < edge + Cell; ++column)
                unlike += shown.colorAt(column, row) != shown.colorAt(column + Cell, row);
        }
        EXPECT_EQ(unlike, 0) << "at the field's edge at " << edge / PixelsPerUnit;
    }
}

TEST_P(BattleScreen, IsWonByTouchesWhereTheButtonIsDrawnOnEveryShape) {
    for (const float width : {426.f, 768.f}) {
        bool hasCurtainShown = false;
        setWindowWidth(width);
        enter();
        const auto* button = bossLayer()->child(BossLayer::Button);
        const auto [buttonWidth, buttonHeight] = button->size();
        EXPECT_THAT(button->toWindow()({buttonWidth / 2, buttonHeight / 2}),
                    IsNear(Widgets::mainButtonPosition()));
        ASSERT_TRUE(playRecordedBattle(boss, [&](int) {
            const auto* curtain = bossLayer()->child(BossLayer::Curtain);
            if (curtain && !std::exchange(hasCurtainShown, true))
                keepPicture(format("boss-%d-curtain-%d", boss, int(width)));
        }));
        EXPECT_EQ(bossData().hitPoints, 0) << width;
        runFor(0.3f);
        keepPicture(format("boss-%d-won-%d", boss, int(width)));
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoss, BattleScreen, Values(1, 2, 3));
