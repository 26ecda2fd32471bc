/*
 * Checks how the player's progress is stored, mended and counted. Settings go through
 * PrivateUserDefault into the shared Store, which the tests point at a file in a temporary folder,
 * and a second Store opened on that file shows what has reached the disk. Hand-edited files are
 * written first, then opened, then brought into range. ResultManager is tested on top of this,
 * with its counts of cleared stages read back through PrivateUserDefault.
 */
#include <climits>
#include <cmath>
#include <span>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Store.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

namespace {

constexpr auto Normal = _GameMode::ModeNormal;

// Nothing is stored beforehand, so these are the values the getters fall back on.
TEST(PrivateUserDefault, AFreshInstallHasSoundAndTheFirstStage) {
    EXPECT_TRUE(PrivateUserDefault::getSound());
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), 1);
    EXPECT_EQ(PrivateUserDefault::getBestRecord(3), 0);
    EXPECT_FALSE(PrivateUserDefault::getInitialPlay(1));
    EXPECT_EQ(PrivateUserDefault::getUUID(), "");
}

TEST(PrivateUserDefault, EveryWriteIsOnDiskAtOnceUnderItsKey) {
    const TempFolder folder;
    engine::Store::shared() = engine::Store(folder / "progress");
    // Opens the file afresh at each call, so it sees what is on disk and not what the shared store
    // holds in memory. No flush is called in between, so each setter has to save by itself.
    const auto saved = [&](const char* key) { return engine::Store(folder / "progress").get(key, {}); };

    PrivateUserDefault::setSound(false);
    EXPECT_EQ(saved("Quillmoor_Sound"), false);
    PrivateUserDefault::setUnlockedStage(Normal, 13);
    // The number that ends a key is the mode here, 0 for Normal, and the stage in keys such as
    // StageTrials_5.
    EXPECT_EQ(saved("Quillmoor_UnlockedStage_0"), 13);
    PrivateUserDefault::setStageTrials(5, 2);
    EXPECT_EQ(saved("Quillmoor_StageTrials_5"), 2);
    PrivateUserDefault::setBestRecord(12, 900);
    EXPECT_EQ(saved("Quillmoor_BestRecord_12"), 900);
    PrivateUserDefault::setInitialPlay(4, true);
    EXPECT_EQ(saved("Quillmoor_InitialPlay_4"), true);
    PrivateUserDefault::setFinishCount(7, 3);
    EXPECT_EQ(saved("Quillmoor_FinishCount_7"), 3);
    PrivateUserDefault::setAllFinishDone(Normal, true);
    EXPECT_EQ(saved("Quillmoor_AllFinishDone_0"), true);
}

TEST(PrivateUserDefault, AValueThatCannotBeSavedIsRefusedAndLaterWritesStillReachTheDisk) {
    const TempFolder folder;
    engine::Store::shared() = engine::Store(folder / "progress");
    // A good value goes in first, so that the end of the test can tell a refused write from one
    // that wiped the key.
    PrivateUserDefault::setValue("Quillmoor_Reach", 0.5f);
    const LogRecord log;

    // JSON has no way to write NaN. If the value were kept in memory, it would stand in the way of
    // each later save of the whole file.
    PrivateUserDefault::setValue("Quillmoor_Reach", NAN);
    PrivateUserDefault::setStageTrials(5, 3);

    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Quillmoor_Reach cannot be saved")));
    const engine::Store saved(folder / "progress");
    EXPECT_EQ(saved.get("Quillmoor_StageTrials_5", 0), 3);
    EXPECT_EQ(saved.get("Quillmoor_Reach", 0), 0.5);
}

// Saved progress that holds each of the values, under the names that the game gives them.
class HandEditedProgress : public testing::Test {
protected:
    // The name lacks the prefix that getKeyName adds. The stored text goes into the file as raw
    // JSON, so a string needs its own quotes, and read is the value expected after mending.
    struct Saved {
        const char* name;
        const char* stored;
        engine::Value read;
    };

    // Each member is written with a comma before it, and substr(1) drops the first one. The list
    // must not be empty, as substr(1) of an empty text throws. The file has to be written before
    // the store is opened on it.
    void open(std::span<const Saved> values) {
        std::string text;
        for (const auto& [name, stored, read] : values)
            text += engine::format(",\"%s\": %s", PrivateUserDefault::getKeyName(name).c_str(), stored);
        engine::Files::write(folder / "progress", "{" + text.substr(1) + "}");
        engine::Store::shared() = engine::Store(folder / "progress");
    }
    static engine::Value held(const char* name) {
        return engine::Store::shared().get(PrivateUserDefault::getKeyName(name), {});
    }

    const TempFolder folder;
};

TEST_F(HandEditedProgress, EveryValueOutOfRangeIsBroughtBackWithOneErrorNamingItsKey) {
    // Numbers are cut to a whole and held within their limits: 14 unlocked stages become 13, 2.5
    // trials become 2 and 1e308 becomes INT_MAX. Values of the wrong kind are converted, so the
    // string "7" becomes 7 and "false" becomes false.
    const Saved values[] = {
        {"UnlockedStage_0", "0", 1},
        {"UnlockedStage_1", "-2147483648", 1},
        {"UnlockedStage_2", "14", 13},
        {"StageTrials_1", "-2147483648", 0},
        {"StageTrials_2", "1e308", INT_MAX},
        {"StageTrials_3", "-1", 0},
        {"StageTrials_4", "2.5", 2},
        {"StageTrials_12", "\"7\"", 7},
        {"BestRecord_3", "-5", 0},
        {"BestRecord_32", "-1e9", 0},
        {"FinishCount_7", "-1", 0},
        {"FinishCount_27", "4e9", INT_MAX},
        {"Sound", "0", false},
        {"InitialPlay_4", "\"yes\"", true},
        {"AllFinishDone_0", "2", true},
        {"InitialLaunch", "\"false\"", false},
    };
    open(values);
    const LogRecord log;

    PrivateUserDefault::bringIntoRange();
    // The mended values are saved, so the next launch has nothing to mend.
    engine::Store::shared() = engine::Store(folder / "progress");
    PrivateUserDefault::bringIntoRange();

    // The log covers both calls of bringIntoRange, so one error for each value also proves that
    // the second call found nothing to mend.
    EXPECT_EQ(log.errors.size(), std::size(values));
    for (const auto& [name, stored, read] : values) {
        EXPECT_EQ(held(name), read) << name;
        const std::string key = PrivateUserDefault::getKeyName(name);
        // The blank before "held" ends the key; without it StageTrials_1 would also match the
        // error for StageTrials_12.
        EXPECT_THAT(log.errors, testing::Contains(testing::StartsWith(key + " held "))) << name;
    }
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(Normal), 1);
}

TEST_F(HandEditedProgress, ASingleMendedValueIsSavedAtOnce) {
    // With a single value out of range, the save cannot be owed to a later mend.
    const Saved values[] = {{"StageTrials_3", "-1", 0}, {"Sound", "false", false}};
    open(values);
    const LogRecord log;
    PrivateUserDefault::bringIntoRange();
    EXPECT_EQ(log.errors.size(), 1u);
    const engine::Store saved(folder / "progress");
    EXPECT_EQ(saved.get(PrivateUserDefault::getKeyName("StageTrials_3"), {}), 0);
    EXPECT_EQ(saved.get(PrivateUserDefault::getKeyName("Sound"), {}), false);
}

TEST_F(HandEditedProgress, ValuesInRangeAreLeftAsTheyAre) {
    // 3.0 is a whole number though written as a real and must stay a real; personaIdentifier is
    // left alone as well.
    const Saved values[] = {
        {"UnlockedStage_0", "13", 13}, {"StageTrials_5", "2147483647", INT_MAX},
        {"StageTrials_6", "3.0", 3.0}, {"BestRecord_13", "0", 0},
        {"Sound", "false", false},     {"personaIdentifier", "5", 5},
    };
    open(values);
    const auto text = engine::Files::read(folder / "progress");
    PrivateUserDefault::bringIntoRange();
    for (const auto& [name, stored, read] : values) EXPECT_EQ(held(name), read) << name;
    // The text is compared as a whole, so even a rewrite that changed its form alone would show.
    EXPECT_EQ(engine::Files::read(folder / "progress"), text);
}

// The first call comes before any load and counts nothing. In boss mode stage 5 is kept under 25,
// that is 20 higher, so its two clears leave the Normal count of stage 5 at 0. Stage 13 is not
// among the loaded boss stages, and nothing appears under 33.
TEST(ResultManager, CountsClearsOnlyOfLoadedStages) {
    ResultManager results;
    results.updateStageFinishCount(5);
    results.loadData(_GameMode::ModeBoss);
    for (const int stage : {5, 5, 13}) EXPECT_FALSE(results.updateStageFinishCount(stage));

    EXPECT_EQ(results.getFinishStages(), 1);
    EXPECT_EQ(PrivateUserDefault::getFinishCount(25), 2);
    EXPECT_EQ(PrivateUserDefault::getFinishCount(5), 0);
    EXPECT_EQ(PrivateUserDefault::getFinishCount(33), 0);
}

TEST(ResultManager, TheLastMissingClearIsNewsUntilTheNextLoad) {
    ResultManager results;
    results.loadData(Normal);
    // Going down from StageCount, stage 1 is the last one without a clear, so that call alone
    // returns true.
    for (int stage = StageCount; stage >= 1; --stage)
        EXPECT_EQ(results.updateStageFinishCount(stage), stage == 1);
    EXPECT_TRUE(results.updateStageFinishCount(3));

    results.loadData(Normal);
    EXPECT_TRUE(results.hasAllFinished());
    EXPECT_FALSE(results.updateStageFinishCount(3));
    // Stage 3 was cleared in the loop, once after it and once after the second load, which makes
    // 3.
    EXPECT_EQ(results.getStageFinishCount(3), 3);
}

}  // namespace
