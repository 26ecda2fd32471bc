/*
 * Drives the stage map as a player would and judges it by the pictures in sight, the sounds heard
 * and the calls recorded in java.calls. The fixture stores the progress first and creates the map
 * afterwards, so that the map opens on that progress. Tests of the opening and unlocking movies
 * look at the map from its first moment, while tests of touches mostly let the opening pass and
 * forget its record first. Durations count from the last step taken, so steps spent before a
 * measurement have to be added by hand.
 */
#include "Classes/Game/Scenes/SelectScene.h"

#include "Classes/Game/Sprites/PlayerSprite.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Store.h"
#include "Engine/Render/Texture.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Map : public FrontEndTest {
protected:
    // Four stages share a width of 568, so a column is 142 units wide and the middle of the second
    // one lies at 213.
    static constexpr float ColumnWidth = 568 / 4.f;

    // The blank scene replaces the previous map before the progress changes, so a loop can call
    // this again and again. Calls and sounds are forgotten before the map is created, which keeps
    // what the map does on entry on record.
    void visit(int clearedStages, bool isUnlocking) {
        show(Scene::create());
        clearStagesUpTo(clearedStages);
        forgetCallsAndSounds();
        show(SelectScene::createScene(Normal, isUnlocking));
    }

    // One second covers the 0.55 seconds until the hero appears. Forgetting afterwards leaves a
    // record of nothing but what the test itself causes.
    void browse(int clearedStages) {
        visit(clearedStages, false);
        runFor(1);
        forgetCallsAndSounds();
    }

    // 0 while none is in sight.
    static int shownWorld() {
        for (int world : {1, 2, 3}) {
            if (!inSight(format("select_text_%d.png", world)).empty()) return world;
        }
        return 0;
    }

    // A direction of +1 drags from 284 to 184 and brings on the next world; -1 drags to 384 and
    // brings back the one before. The wait lets the page arrive before the caller looks.
    static void turnPage(int direction) {
        swipe({284, 150}, {284 - 100.f * direction, 150});
        runFor(0.4f);
    }

    static PlayerSprite* hero() {
        for (Node* node : nodesInSight()) {
            if (auto* player = dynamic_cast<PlayerSprite*>(node)) return player;
        }
        return nullptr;
    }

    // Stage 6 has column (6 - 1) % 4 = 1, so x is 1.5 * 142 = 213, and row (6 - 1) / 4 = 1, so y
    // is 188. Without a hero the assertion leaves just this helper, and the calling test runs on.
    static void expectHeroOn(int stage) {
        const float groundY[] = {141, 188, 164};
        ASSERT_TRUE(hero());
        const Point foot{((stage - 1) % 4 + 0.5f) * ColumnWidth, groundY[(stage - 1) / 4]};
        EXPECT_THAT(hero()->position(), IsNear(foot));
    }

    static size_t flags() { return inSight("select_flag.png").size(); }
    // Five of these pictures make up one locked stage, so fifteen in sight count as three.
    static size_t lockedStages() { return inSight("main_enemy_1.png").size() / 5; }
    static size_t springs() { return inSight("main_spring_5.png").size(); }
    // Looks at the latest call alone, so it turns false again once another call follows or the
    // calls are forgotten.
    bool isLoading() const { return !java.calls.empty() && java.calls.back() == "showIconAd(3)"; }
};

TEST_F(Map, OpensOnTheUnlockedStageAndShowsTheProgress) {
    struct Case {
        int cleared, stage;
        size_t flags, locked, bars;
    };
    // With 5 cleared the hero stands on 6, in world (6 + 3) / 4 = 2, where stage 5 has the flag
    // and 7 and 8 are locked. With 12 cleared there is no thirteenth stage, so he stays on 12.
    for (Case each :
         {Case{0, 1, 0, 3, 0}, {3, 4, 3, 0, 3}, {5, 6, 1, 2, 1}, {8, 9, 0, 3, 0}, {12, 12, 4, 0, 3}}) {
        SCOPED_TRACE(each.cleared);
        visit(each.cleared, false);
        EXPECT_THAT(sounds, Contains("SE_Star.mp3"));
        EXPECT_EQ(audio().audibleMusic(), "BGM_Select.mp3");
        EXPECT_THAT(secondsUntil([] { return hero() != nullptr; }), TakesSeconds(0.55));
        runFor(0.2f);

        expectHeroOn(each.stage);
        EXPECT_EQ(shownWorld(), (each.stage + 3) / 4);
        EXPECT_EQ(textsInSight().back(), std::to_string(each.stage));
        EXPECT_EQ(flags(), each.flags);
        EXPECT_EQ(lockedStages(), each.locked);
        EXPECT_EQ(inSight("select_bar.png").size(), each.bars);
        EXPECT_EQ(inSight("select_star.png").size() + springs(), 0u);
    }
}

TEST_F(Map, SwipesAndTouchesCountOnlyBetweenMovies) {
    visit(5, false);
    // This touch and the swipe after it fall into the opening movie and must be dropped, not saved
    // up: the world stays the second, and no loading has begun by the end of the test.
    tapStageOnMap(6);
    turnPage(-1);
    EXPECT_EQ(shownWorld(), 2);

    runFor(0.55f);
    turnPage(-1);
    EXPECT_EQ(shownWorld(), 1);
    EXPECT_EQ(springs(), 1u);
    EXPECT_FALSE(isLoading());
}

TEST_F(Map, TheHeroMakesHisWayToTheTouchedStage) {
    constexpr float Hop = 0.1375f;
    struct Case {
        int stage;
        float seconds;
        bool facesLeft;
    };
    // After six clears the hero waits on 7, so touching 7 costs just the hop. Stage 5 lies two
    // columns to the left: 284 / 180 + 0.1375 is about 1.72 seconds. Stage 2 is on another page,
    // and reaching it takes a fixed 0.375 seconds before the hop.
    for (Case each : {Case{7, Hop, false}, {5, 2 * ColumnWidth / 180 + Hop, true}, {2, 0.375f + Hop, true}}) {
        SCOPED_TRACE(each.stage);
        browse(6);
        if (each.stage < 5) turnPage(-1);
        tapStageOnMap(each.stage);
        // A second touch while he is on his way must not change where he goes.
        tapStageOnMap(6);
        bool facedLeft = false;
        const float seconds = secondsUntil([&] {
            // Gathered over all the steps, because he may face right again by the time loading
            // begins.
            facedLeft |= hero() && hero()->isFlippedX();
            return isLoading();
        });

        EXPECT_THAT(seconds, TakesSeconds(each.seconds));
        EXPECT_EQ(facedLeft, each.facesLeft);
        EXPECT_NEAR(hero()->position().x, ((each.stage - 1) % 4 + 0.5f) * ColumnWidth, 0.01f);
        const std::string number = std::to_string(each.stage);
        EXPECT_THAT(textsInSight(), Contains(number).Times(3)) << "plate, caption and overlay";
        EXPECT_EQ(audio().audibleMusic(), "");
    }
}

// Decoded when Start is touched, the help's picture would hold up the frame.
TEST_F(Map, TheLoadingOverlayReadsTheHelpAheadForTheStageThatItsStartBringsOn) {
    constexpr const char* HelpPicture = "help_gameimage.png";
    browse(0);
    EXPECT_FALSE(engine::Texture::isReadAhead(HelpPicture));
    tapStageOnMap(1);
    ASSERT_TRUE(runUntil([&] { return isLoading(); }, 1));
    EXPECT_TRUE(engine::Texture::isReadAhead(HelpPicture));

    ASSERT_TRUE(runUntil([] { return !inSight("loading_start_jp.png").empty(); }, 7));
    tapPicture("loading_start_jp.png");
    EXPECT_FALSE(engine::Texture::isReadAhead(HelpPicture)) << "taken by the stage's help";
    EXPECT_TRUE(runUntilScreen(SceneTags::GameTag, 2));
}

TEST_F(Map, ALockedStageDoesNotOpen) {
    browse(0);
    tapStageOnMap(2);
    EXPECT_FALSE(runUntil([&] { return isLoading(); }, 2));
}

TEST_F(Map, AFileThatLockedEveryStageIsMendedAtLaunch) {
    Files::write(writableFolder / "progress.json", R"({"Quillmoor_UnlockedStage_0": -1})");
    // The store is built anew from the file just written, and before the launch, which is what
    // mends the value. The log record has to exist by then too, or the error would go unseen.
    Store::shared() = Store(writableFolder / "progress.json");
    const LogRecord log;
    ASSERT_TRUE(app.onLaunched());
    show(SelectScene::createScene(Normal, false));
    runFor(1);

    EXPECT_EQ(lockedStages(), 3u);
    tapStageOnMap(1);
    EXPECT_TRUE(runUntil([&] { return isLoading(); }, 2));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Quillmoor_UnlockedStage_0 held -1")));
}

TEST_F(Map, AFirstClearPlantsAFlagAndFreesTheNextStage) {
    // The unlocking movie begins with stage 7 still locked beside 8, although six clears are
    // already stored.
    visit(6, true);
    EXPECT_EQ(flags(), 2u);
    EXPECT_EQ(lockedStages(), 2u);
    const Sprite* bar = inSight("select_bar.png").back();
    // The bar starts at 213 + 37.5 = 250.5 and ends at 284, the border between the columns of
    // stages 6 and 7.
    EXPECT_FLOAT_EQ(bar->position().x, 1.5f * ColumnWidth + 37.5f);

    EXPECT_THAT(secondsUntil([&] { return timesHeard("SE_Success.mp3") > 0; }), TakesSeconds(1.45));
    EXPECT_EQ(timesHeard("SE_Collapse.wav"), 5);
    EXPECT_EQ(lockedStages(), 1u);

    runFor(1.3f);
    EXPECT_NEAR(bar->position().x, 2 * ColumnWidth, 0.01f);
    expectHeroOn(7);
    turnPage(+1);
    EXPECT_EQ(shownWorld(), 3);
}

TEST_F(Map, AFallenCastleSpringsTheHeroIntoTheNextWorld) {
    for (int castle : {4, 8}) {
        visit(castle, true);
        EXPECT_EQ(shownWorld(), castle / 4);
        EXPECT_EQ(flags(), 4u);
        EXPECT_THAT(secondsUntil([] { return springs() == 1; }), TakesSeconds(0.6));
        // Counted from the moment the spring came into sight, so the sound falls 0.6 + 1.175 =
        // 1.775 seconds after the entry.
        EXPECT_THAT(secondsUntil([&] { return timesHeard("SE_Spring.wav") > 0; }), TakesSeconds(1.175));

        runFor(0.75f);
        EXPECT_EQ(shownWorld(), castle / 4 + 1);
        expectHeroOn(castle + 1);
        tapStageOnMap(castle + 1);
        EXPECT_TRUE(runUntil([&] { return isLoading(); }, 1));
    }
}

TEST_F(Map, TheLastCastleLeadsToTheEnding) {
    visit(12, true);
    EXPECT_EQ(shownWorld(), 3);
    EXPECT_THAT(secondsUntilScreen(SceneTags::AllClearTag), TakesSeconds(0.5 + 0.8));
}

TEST_F(Map, HomeBouncesAndLeadsToTheTitleOnce) {
    browse(0);
    tapPicture("select_icon_home.png");
    step(3);
    tapPicture("select_icon_home.png");
    // The three steps between the two touches passed before the measurement began, so they are
    // added to it.
    EXPECT_THAT(secondsUntilScreen(SceneTags::TitleTag) + 3 * StepSeconds, TakesSeconds(0.175 + 0.8));
    EXPECT_EQ(timesHeard("SE_Enter.mp3"), 1);
}

TEST_F(Map, LoadingBlocksEverythingAndStallsThriceBeforeItOffersStart) {
    browse(0);
    tapStageOnMap(1);
    ASSERT_TRUE(runUntil([&] { return isLoading(); }, 1));
    forgetCallsAndSounds();
    tapPicture("select_icon_home.png");
    tap(Point{568 - 87, 68});

    std::map<int, int> stepsAtPercent;
    const float seconds = secondsUntil([&] {
        // This check has to come first, since the last text is read as a percentage only while
        // Start is not yet offered.
        if (!inSight("loading_start_jp.png").empty()) return true;
        ++stepsAtPercent[std::stoi(textsInSight().back())];
        return false;
    });
    std::vector<int> stalls;
    // The map is sorted by percentage, so the stalls come out in rising order, as the matcher
    // below expects them.
    for (auto [percent, steps] : stepsAtPercent) {
        if (steps > 30) stalls.push_back(percent);
    }

    const auto between = [](auto low, auto high) {
        return testing::AllOf(testing::Ge(low), testing::Le(high));
    };
    // One entry for each whole percent from 0 to 100, so the count skips none even where it runs
    // fast.
    EXPECT_EQ(stepsAtPercent.size(), 101u);
    EXPECT_THAT(stalls, ElementsAre(between(45, 54), between(70, 79), between(90, 96)));
    EXPECT_THAT(seconds, between(5.5f, 6.05f));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(java.calls, ElementsAre("showIconAd(0)"));
}
