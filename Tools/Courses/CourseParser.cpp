/*
 * Builds a stage from the text of a course, line by line. The first word of a line picks a method
 * of CourseParser, which takes the other words from the shared `line`, works out positions from
 * the current passage and adds records to `stage`. The order of lines matters: a passage moves the
 * origin of what follows it, and ground must come before the pipes, goal or door that stand on it.
 * The first BadLine ends the parse, and the half-built stage is dropped.
 */
#include "Tools/Courses/CourseParser.h"

#include <cmath>
#include <map>

#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Log.h"
#include "Tools/Courses/CourseLine.h"

using namespace engine;
using namespace StageMetrics;

namespace {

// Every column of fire sets off upward when it comes on. Gives the y that its foot must start from
// to be at `y`, going the given way, when the hero gets there.
float startOfFire(float y, int length, bool isRising) {
    // How far a flame moves between coming on and the hero's arrival.
    constexpr float Travel = (StreamingReach - HeroScreenX) / WalkSpeed * FireData::Speed;
    const float range = FireData::HighestTip - FireData::FlameSize.height * length - FloorY;
    const float height = y - FloorY;
    // Also makes sure that range is above 0, so the division by lap below is sound.
    if (height >= 0 && height < range) {
        const float lap = 2 * range;
        // A lap goes up by range and down again, so a falling column at a height is lap - height
        // along it. With range 200, height 50 and Travel 300, a falling column is at 350 and must
        // start at 50; a rising one is at 50, and -250 wraps round to 150.
        const float behind = (isRising ? height : lap - height) - Travel;
        const float start = std::round(behind - lap * std::floor(behind / lap));
        // A start beyond range would lie on the way down, but a column can only set off upward.
        if (start <= range) return FloorY + start;
    }
    throw BadLine("a column of this length is never there, going that way, when the hero comes");
}

class CourseParser {
public:
    explicit CourseParser(int stageID) : stage(stageID) {}

    void read(const std::string& text) {
        line = CourseLine(text);
        // Blank lines and lines with nothing but a comment end here.
        if (line.isAtEnd()) return;
        const std::string name = line.word("an object");
        const auto reader = Readers.find(name);
        if (reader == Readers.end()) throw BadLine("there is no object called \"" + name + '"');
        (this->*reader->second)();
        line.expectEnd();
    }

    ObjectsData finish() {
        // Switchers are filed by x, and the start's is looked for at 0. Pipes could take that key
        // too, hence the test of isStart.
        const SwitcherData* first = findRecord(stage.switchers, 0);
        if (!first || !first->isStart) throw BadLine("the course has no start");
        if (!DataHandler::isGoalActive(stage.goal)) throw BadLine("the course has no goal or door");
        // Leaves the parser without its stage, so finish comes last and only once.
        return std::move(stage);
    }

private:
    // A new kind of object needs a method that takes its words from `line`, and an entry here.
    static const std::map<std::string, void (CourseParser::*)()> Readers;

    void passage() {
        // Passages lie end to end: after lengths of 300 and 200 the second begins at 300 and a
        // third at 500, so an x of 20 in the second is 320.
        origin = nextOrigin;
        nextOrigin += line.positive("a length");
    }

    // --- Platforms

    void ground() {
        const GroundData piece = floorPiece<GroundData>();
        GroundData* last = stage.grounds.empty() ? nullptr : &stage.grounds.rbegin()->second;
        // Ground that carries on from the rightmost piece at the same height widens it: 50 more at
        // x 100, after a piece from 0 to 100, gives one piece 150 wide. The piece keeps its key,
        // so switchers and goals that refer to it stay right.
        if (last && last->position.x + last->size.width == piece.position.x &&
            last->size.height == piece.size.height) {
            last->size.width += piece.size.width;
        } else {
            add(piece);
        }
    }

    void falseGround() { add(floorPiece<AtlantisData>()); }

    void rock() {
        RockData piece = floorPiece<RockData>();
        piece.isGrowing = line.choice<bool>({{"grows", true}, {"shrinks", false}});
        add(piece);
    }

    void scaffold() {
        const Point surface = point();
        // Braces evaluate from left to right, as the words stand on the line; the arguments of a
        // plain function call may be evaluated in another order.
        const Size size{length("a width"), length("a height")};
        // The position is the lower corner, and the surface lies ThickMargin below the top edge.
        add(ScaffoldData{.position = surface + Point{0, ThickMargin - size.height}, .size = size});
    }

    void bar() { add(BarData{.position = plank(point()), .size = {length("a width"), CellSize}}); }
    void conveyor() { add(ConveyorData{.position = plank(point())}); }
    void slider() { add(SliderData{.position = plank(point()), .length = line.count("a count of cells")}); }

    void block() {
        const Point surface = point();
        const int columns = line.count("a count of columns");
        const int rows = line.count("a count of rows");
        add(BlockData{.position = plank(surface, rows), .columns = columns, .rows = rows});
    }

    void ceiling() {
        const Point corner = point();
        if (corner.y >= TopY) throw BadLine("this is above the screen");
        // Enough rows to pass the top of the screen. With cells of 30 and a top edge of 320
        // including the margin, a corner at 215 gives 3 + 1 rows, which end at 335.
        const int rows = static_cast<int>((TopY + ThinMargin - corner.y) / CellSize) + 1;
        add(BlockData{.position = corner, .columns = line.count("a count of columns"), .rows = rows});
    }

    void lift() {
        // The rail starts at the centre of the car, not at its corner. The run must be above 0,
        // but the rise may be 0 or negative.
        const RailData rail{.position = plank(point()) + LiftData().size.centre(),
                            .size = {length("a run"), static_cast<float>(line.number("a rise"))}};
        LiftData car;
        // Comes before add, which files the car by its position.
        DataHandler::initObjectDataWithRail(car, rail);
        add(rail);
        add(car);
    }

    // --- Enemies

    void triangles() {
        const Point corner = point();
        const int count = line.count("a count");
        const bool isHanging = line.option("hanging");
        const Point half = TriangleData::TriangleSize.centre();
        // The position is the centre of the first triangle, so a standing row lies above the given
        // height and a hanging one below it.
        add(TriangleData{corner + Point{half.x, isHanging ? -half.y : half.y}, !isHanging, count});
    }

    void spike() { add(standing<SpikeData>()); }
    void missile() { add(standing<MissileData>()); }

    void bomb() {
        BombData enemy = standing<BombData>();
        enemy.isJumping = line.option("hopping");
        add(enemy);
    }

    void ghost() {
        GhostData enemy = standing<GhostData>();
        // The kind may be left out, and then the one that GhostData starts with stays.
        if (!line.isAtEnd())
            enemy.kind = line.choice<GhostKind>(
                {{"drifting", GhostKind::Drifting}, {"blinking", GhostKind::Blinking}});
        add(enemy);
    }

    void ring() {
        GhostData enemy;
        // Taken as it is, without the half body that standing adds.
        enemy.position = point();
        enemy.kind = line.choice<GhostKind>(
            {{"2", GhostKind::RingOf2}, {"16", GhostKind::RingOf16}, {"24", GhostKind::RingOf24}});
        add(enemy);
    }

    void fire() {
        FireData column{.position = point(), .length = line.count("a count of flames")};
        column.isMoving = !line.isAtEnd();
        if (column.isMoving) {
            const bool isRising = line.choice<bool>({{"rising", true}, {"falling", false}});
            // The course gives the height at which the hero meets the column; the record needs the
            // height at which it starts.
            column.position.y = startOfFire(column.position.y, column.length, isRising);
        }
        add(column);
    }

    // --- Fixtures

    void spring() { add(standing<SpringData>()); }

    void start() { addSwitcher(DataHandler::getDefaultStartSwitcher()); }

    void pipes() {
        SwitcherData switcher;
        const Point foot = point();
        switcher.positionX = foot.x;
        switcher.entrance.y = switcher.exit.y = foot.y;
        switcher.groundKey = keyOfGroundUnder(foot);
        addSwitcher(switcher);
    }

    void goal() {
        if (DataHandler::isGoalActive(stage.goal)) throw BadLine("the course has ended already");
        const Point foot = point();
        stage.goal = {foot, keyOfGroundUnder(foot)};
    }

    void door() {
        // Shares the goal's checks, so a course has either one goal or one door.
        goal();
        stage.hasBoss = true;
    }

    // --- What the objects share

    float length(const char* what) { return static_cast<float>(line.positive(what)); }

    Point point() {
        // The x may be negative within a passage, so long as it does not fall before the start of
        // the stage: -20 in a passage that begins at 300 is 280.
        const Point place{origin + line.number("an x"), HeroStartY + line.number("a height")};
        if (place.x < 0) throw BadLine("this is before the start");
        return place;
    }

    // The corner of a platform of cells whose surface begins at this point.
    static Point plank(Point surface, int rows = 1) {
        // The rows hang down from the top edge, which is ThinMargin above the surface.
        return {surface.x, surface.y + ThinMargin - CellSize * rows};
    }

    template <class Record>
    Record floorPiece() {
        const Point surface = point();
        if (surface.y <= FloorY) throw BadLine("this is below the floor line");
        return {.position = {surface.x, FloorY},
                .size = {length("a width"), surface.y + ThickMargin - FloorY}};
    }

    template <class Record>
    Record standing() {
        Record record;
        record.position = point() + Point{0, Record::BodySize.height / 2};
        return record;
    }

    int keyOfGroundUnder(Point foot) const {
        for (const auto& [key, piece] : stage.grounds) {
            const bool isAbove = foot.x >= piece.position.x && foot.x <= piece.position.x + piece.size.width;
            // Undoes the sum in floorPiece to get the surface back. The match is exact, so a foot
            // one unit higher or lower finds no ground.
            if (isAbove && foot.y == FloorY + piece.size.height - ThickMargin) return key;
        }
        throw BadLine("there is no ground here to stand on");
    }

    void addSwitcher(SwitcherData switcher) {
        switcher.actionType = line.choice<ActionType>(
            {{"jump", ActionType::SingleJump}, {"flap", ActionType::RepeatedJump}, {"fly", ActionType::Fly}});
        switcher.backgroundType = line.choice<int>(
            {{"day", 0}, {"night", 1}, {"sunset", 2}, {"crimson", 3}, {"fog", 4}, {"castle", 5}});
        claim(stage.switchers, switcher.positionX, switcher);
    }

    template <class Record>
    void add(const Record& record) {
        // Records in sequence are filed by x alone, so two cannot share an x; the others are filed
        // by x and then y, so they can stand above each other.
        if constexpr (InSequence<Record>) {
            claim(stage.dataSet<Record>(), record.position.x, record);
        } else {
            claim(stage.dataSet<Record>()[static_cast<int>(record.position.x)], record.position.y, record);
        }
    }

    template <class Record>
    static void claim(DataSequence<Record>& records, float place, const Record& record) {
        // Places are cut to whole numbers, so 100.2 and 100.7 clash. The record that came first is
        // left as it was.
        if (!records.try_emplace(static_cast<int>(place), record).second)
            throw BadLine("there is one of these here already");
    }

    ObjectsData stage;
    CourseLine line{""};
    float origin = 0;  // where the passage begins
    float nextOrigin = 0;
};

const std::map<std::string, void (CourseParser::*)()> CourseParser::Readers{
    {"passage", &CourseParser::passage},
    {"ground", &CourseParser::ground},
    {"false-ground", &CourseParser::falseGround},
    {"rock", &CourseParser::rock},
    {"scaffold", &CourseParser::scaffold},
    {"bar", &CourseParser::bar},
    {"conveyor", &CourseParser::conveyor},
    {"slider", &CourseParser::slider},
    {"block", &CourseParser::block},
    {"ceiling", &CourseParser::ceiling},
    {"lift", &CourseParser::lift},
    {"triangles", &CourseParser::triangles},
    {"spike", &CourseParser::spike},
    {"missile", &CourseParser::missile},
    {"bomb", &CourseParser::bomb},
    {"ghost", &CourseParser::ghost},
    {"ring", &CourseParser::ring},
    {"fire", &CourseParser::fire},
    {"spring", &CourseParser::spring},
    {"start", &CourseParser::start},
    {"pipes", &CourseParser::pipes},
    {"goal", &CourseParser::goal},
    {"door", &CourseParser::door}};

}  // namespace

std::optional<ObjectsData> parseCourse(const std::string& text, const std::string& fileName, int stageID) {
    CourseParser parser(stageID);
    std::istringstream lines(text);
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            parser.read(line);
        }
        // An error from finish carries the number of the last line, as it belongs to no single
        // line.
        return parser.finish();
    } catch (const BadLine& bad) {
        LOG_ERROR("%s:%d: %s", fileName.c_str(), number, bad.what());
        return std::nullopt;
    }
}
