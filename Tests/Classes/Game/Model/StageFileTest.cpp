/*
 * Turns one sample text into a ValueMap and that into ObjectsData, then compares the stage with
 * the values the sample should give. expectSample holds those values, among them some that the
 * file does not state, and serves both the plain reading and the trip through
 * convertObjectsDataToMap and back. Other tests alter the text or the map before reading, and look
 * at what is kept or at the complaint in the log.
 */
#include "Classes/App/Services/JSONUtils.h"
#include "Tests/Support/LogRecord.h"
#include "Tools/Fixtures/StageBuilder.h"

using engine::Point;
using engine::ValueMap;

namespace {

// One of everything, with every number different.
constexpr char Sample[] = R"({"0": 7, "10000": 2, "9": "ignored",
    "1": {"012": {"1": 12.7, "2": 480, "3": 76}},
    "2": {"20": {"21": {"1": 20, "2": 21, "3": 22}}},
    "3": {"30": {"31": {"1": 30, "2": 31, "3": 32, "4": 33}}},
    "4": {"40": {"41": {"1": 40, "2": 41, "3": 2.9, "4": "3"}}, "45": {}},
    "5": {"50": {"1": 50, "2": 51, "3": 52, "4": true}},
    "6": {"60": {"61": {"1": 60, "2": 61}}},
    "7": {"70": {"71": {"1": 70, "2": 71, "3": 4}}},
    "8": {"80": {"81": {"1": 80, "2": 81, "3": 100, "4": 91}}},
    "11": {"110": {"111": {"1": 110, "2": 111, "3": false, "4": 5}}},
    "12": {"120": {"121": {"1": 120, "2": 121}}},
    "13": {"130": {"131": {"1": 130, "2": 131}, "132": {"1": 130, "2": 132, "3": 1}}},
    "14": {"140": {"141": {"1": 140, "2": 141, "3": 22}}},
    "15": {"150": {"151": {"1": 150, "2": 151, "3": 6, "4": true}}},
    "16": {"400": {"161": {"1": 400, "2": 161}}},
    "101": {"170": {"171": {"1": 170, "2": 171}}},
    "102": {"1": 840, "2": 112, "3": 12},
    "103": {"1000": {"1": 1000, "2": false, "3": 2, "4": 3, "6": 113, "8": 114, "9": 12}},
    "104": {"100": {"91": {"1": 100, "2": 91, "3": 92, "4": -93}}},
    "105": {"190": {"1": 190, "2": 191, "3": 192}}})";

ValueMap parse(const std::string& text) { return JSONUtils().valueFromString(text).asMap(); }

// The stage starts with its default values, so what it holds afterwards comes from this map alone.
// A refused file shows by a stage that still has those defaults.
ObjectsData read(const ValueMap& file) {
    ObjectsData stage;
    DataHandler::convertMapToObjectsData(file, stage);
    return stage;
}

void expectSample(const ObjectsData& stage) {
    using engine::Size;
    EXPECT_EQ(stage.stageID, 7);
    EXPECT_TRUE(stage.hasBoss);
    // The name "012" is read as the number 12. The x of 12.7 keeps its fraction in the position
    // but is cut to 12 to agree with the key.
    EXPECT_EQ(stage.grounds.at(12).position, (Point{12.7f, 40}));
    EXPECT_EQ(stage.bars.at(20).at(21).size, (Size{22, 20}));
    EXPECT_EQ(stage.scaffolds.at(30).at(31).size, (Size{32, 33}));
    // The counts 2.9 and "3" are read as 2 and 3: the fraction is cut off and the text is taken as
    // a number. At 20 for each block that makes 40 by 60.
    EXPECT_EQ(DataHandler::getObjectsSize(stage.blocks.at(40).at(41)), (Size{40, 60}));
    // A column without records is kept as an empty column, not dropped.
    EXPECT_TRUE(stage.blocks.at(45).empty());
    EXPECT_TRUE(stage.rocks.at(50).isGrowing);
    EXPECT_EQ(stage.rocks.at(50).currentHeight, 52);
    EXPECT_EQ(stage.conveyors.at(60).at(61).currentX, 60);
    EXPECT_EQ(stage.sliders.at(70).at(71).length, 4);
    EXPECT_EQ(stage.lifts.at(80).at(81).currentY, 81);
    EXPECT_FALSE(stage.triangles.at(110).at(111).isUpward);
    EXPECT_EQ(stage.triangles.at(110).at(111).count, 5);
    EXPECT_EQ(stage.spikes.at(120).at(121).position, (Point{120, 121}));
    EXPECT_EQ(stage.bombs.at(130).at(131).currentX, 130);
    // Bomb 132 has a member "3" of 1 and starts at 130 + 60 = 190. Bomb 131 leaves that member out
    // and starts at its own x of 130.
    EXPECT_EQ(stage.bombs.at(130).at(132).currentX, 190);
    EXPECT_EQ(stage.ghosts.at(140).at(141).angles.size(), 16);
    EXPECT_EQ(stage.fires.at(150).at(151).length, 6);
    EXPECT_EQ(stage.fires.at(150).at(151).currentY, 151);
    EXPECT_FLOAT_EQ(stage.missiles.at(400).at(161).currentX, 514.33333f);
    EXPECT_EQ(stage.springs.at(170).at(171).position, (Point{170, 171}));
    EXPECT_EQ(stage.goal.position, (Point{840, 112}));
    EXPECT_EQ(stage.switchers.at(1000).actionType, ActionType::Fly);
    EXPECT_EQ(stage.switchers.at(1000).backgroundType, 3);
    // The file gives the two heights, 113 and 114. The sides are derived: the entrance lies 106
    // before the switcher's x of 1000 and the exit 106 after it.
    EXPECT_EQ(stage.switchers.at(1000).entrance, (Point{894, 113}));
    EXPECT_EQ(stage.switchers.at(1000).exit, (Point{1106, 114}));
    EXPECT_EQ(stage.rails.at(100).at(91).size, (Size{92, -93}));
    EXPECT_EQ(stage.atlantises.at(190).size, (Size{191, 192}));
}

TEST(StageFile, ReadsEveryTypeAndDerivesWhatTheFileLeavesOut) { expectSample(read(parse(Sample))); }

TEST(StageFile, WritesAStageAsItWasBeforePlay) {
    ObjectsData played = read(parse(Sample));
    // Stands for a rock that has grown during play. Reading back must find 52 again, so the height
    // written is the one at the start.
    played.rocks.at(50).currentHeight = 200;
    // The map is not empty beforehand, which shows that old members are removed and not mixed with
    // the new ones.
    ValueMap file{{"stale", 1}};
    DataHandler::convertObjectsDataToMap(played, file);

    // The sample has 22 members at the top. "9" has no place in the stage and is lost, which
    // leaves 21; a surviving "stale" would make it 22 again.
    EXPECT_EQ(file.size(), 21);
    EXPECT_EQ(file.at("10000"), 1);
    expectSample(read(file));
}

TEST(StageFile, LiftsRailsFalseGroundAndTheBossFlagAreOptional) {
    ValueMap file = parse(Sample);
    // "8" has to go along with "104", because a lift must name a rail: lift 81 names 91, which is
    // gone once the rails are erased.
    for (const char* name : {"8", "104", "105", "10000"}) file.erase(name);
    EXPECT_EQ(read(file).stageID, 7);
    EXPECT_FALSE(read(file).hasBoss);
}

TEST(StageFile, NamesThatGiveOneKeyKeepOneRecordOrOneWholeColumn) {
    std::string text = Sample;
    // With a length of 0, replace inserts before the text it found. "abc" gives the key 0, while
    // "020" and "20" both give 20 and so compete for one column.
    text.replace(text.find(R"("20": {)"), 0,
                 R"("abc": {"5": {"1": 0, "2": 5, "3": 3}}, "020": {"22": {"1": 20, "2": 22, "3": 23}}, )");
    text.replace(text.find(R"("012": {)"), 0, R"("12": {"1": 12, "2": 300, "3": 76}, )");
    const ObjectsData stage = read(parse(text));

    EXPECT_EQ(stage.grounds.size(), 1);
    EXPECT_EQ(stage.bars.at(0).at(5).size.width, 3);
    const auto& column = stage.bars.at(20);
    EXPECT_EQ(column.size(), 1);
    // Which of the two columns wins is left open, but it must be whole: record 21 with width 22,
    // or record 22 with width 23.
    EXPECT_TRUE(column.contains(21) ? column.at(21).size.width == 22 : column.at(22).size.width == 23);
}

TEST(StageFile, ABrokenRuleRejectsTheWholeFileAndIsNamed) {
    // Each row has the text to look for, its replacement and the complaint. Where a member is
    // emptied or made a number, its old contents move to the unused name "x", so that the text
    // stays valid JSON. -1e300 fits a double and is refused for its range. 1e400 and 1.8e308
    // exceed the largest double, about 1.798e308, and the complaint is then about member 0,
    // although the text still has it.
    const char* const cases[][3] = {
        {R"("0": 7)", R"("0": null)", "member 0 is required"},
        {R"("16":)", R"("17":)", "member 16 is required"},
        {R"("45": {})", R"("45": [])", "member 4/45 must be an object"},
        {R"("102": {)", R"("102": 1, "x": {)", "member 102 must be an object"},
        {R"("8": 114)", R"("7": 114)", "member 103/1000/8 is required"},
        {R"("012")", R"("13")", "member 1/13 must be named by its x"},
        {R"("190": {)", R"("191": {)", "member 105/191 must be named by its x"},
        {R"("103": {)", R"("103": {}, "x": {)", "member 103 must hold a switcher"},
        {R"("1": {"012")", R"("1": {}, "x": {"012")", "member 1 must hold a ground"},
        {R"("4": 91)", R"("4": 90)", "member 8/80/81 must name a rail"},
        {"480", "1000001", "member 1/012/2 must lie between -1000000 and 1000000"},
        {"840", "-1e300", "member 102/1 must lie between"},
        {"840", "1e400", "member 0 is required"},
        {"840", "1.8e308", "member 0 is required"},
        {R"("4": 5)", R"("4": 1001)", "member 11/110/111/4 must lie between -1000 and 1000"},
        {"2.9", "-1e30", "member 4/40/41/3 must lie between"},
    };
    for (const auto& [sound, broken, complaint] : cases) {
        std::string text = Sample;
        // find returns the first occurrence, so a new case needs a piece of text that appears
        // first in the member it means to break.
        text.replace(text.find(sound), strlen(sound), broken);
        LogRecord log;
        const ObjectsData stage = read(parse(text));
        // One matcher in ElementsAre asks for exactly one error, so a file is given up at its
        // first broken rule.
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(complaint)));
        EXPECT_TRUE(stage.stageID == 0 && stage.bars.empty() && !DataHandler::isGoalActive(stage.goal));
    }
}

TEST(StageFile, APipeEndRoundTrips) {
    PipeData pipe;
    DataHandler::convertMapToData(
        DataHandler::convertDataToMap(PipeData{{100, 64}, PipeDirection::UpsideDown}), pipe);
    EXPECT_EQ(pipe.position, (Point{100, 64}));
    EXPECT_EQ(pipe.direction, PipeDirection::UpsideDown);
}

}  // namespace
