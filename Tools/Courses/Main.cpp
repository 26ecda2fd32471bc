// The course designer's tool. It works on the checkout in the current folder, and says on standard
// output what it has checked and written: a line for each stage that passes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ranges>

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Tools/Courses/Audit.h"
#include "Tools/Courses/BattleFairness.h"
#include "Tools/Courses/Course.h"
#include "Tools/Courses/Search.h"
#include "Tools/Courses/Timing.h"
#include "Tools/Courses/Widths.h"

using namespace engine;

namespace {

constexpr char Usage[] =
    "usage: courses COMMAND [STAGE]...      all twelve when no stage is named\n"
    "  compile   makes the stage file from the course\n"
    "  record    compiles, then finds a winning recording; writes both only if it is fair at every width\n"
    "  audit     compiles, then looks for objects that can be done without, and for traps\n"
    "usage: courses fairness [BOSS]...      all three when no boss is named\n"
    "  fairness  finds a win against the boss, and against the third with each seed from 1 to 40, and\n"
    "            prints the fewest ticks that a press of it may move\n";

constexpr int WidestLeeway = 24;  // ticks; more than that is not worth measuring

// Paths start from the root ".", and this drops the "./" in front.
std::string nameOf(const Files::Path& file) { return file.lexically_normal().string(); }

// One line for a stage that has passed, in its turn among the errors of the others.
void report(const Course& course, const std::string& text) {
    std::printf("stage %d: %s\n", course.number, text.c_str());
    // Output that goes to a file or pipe is held in a buffer, and without the flush the line could
    // come out after later errors.
    std::fflush(stdout);
}

// The stage that the game will read, once its file is written.
std::optional<ObjectsData> writeStageFile(const Course& course) {
    auto compiled = course.compile();
    // The file is touched only once the course has compiled, and the stage handed back was parsed
    // from the very text that is written.
    if (!compiled || !Files::write(course.stageFile(), compiled->text)) return std::nullopt;
    return std::move(compiled->stage);
}

bool compile(const Course& course) {
    if (!writeStageFile(course)) return false;
    report(course, format("wrote %s, which the game reads", nameOf(course.stageFile()).c_str()));
    return true;
}

std::string recordingText(const Touches& touches, const std::vector<Jump>& jumps) {
    // One line for each touch, in the same order, so that the index of a jump also finds its line
    // below.
    std::vector<std::string> lines;
    for (const RecordedTouch& touch : touches)
        lines.push_back(format("%d %s", touch.tick, touch.isDown ? "down" : "up"));
    for (const Jump& jump : jumps)
        lines[jump.index] += format("  # x %.0f, -%d +%d", jump.x, jump.early, jump.late);
    std::string text =
        "# Made by `courses record`. Beside a jump: where it is, and the ticks it may be early or late.\n";
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

bool isFair(const Course& course, const std::vector<Jump>& jumps) {
    bool isFair = true;
    for (const Jump& jump : jumps) {
        // The tighter side decides: with a leeway of 4, a jump with -6 +3 fails. The loop goes on
        // after a failure, so that one run names each jump to be eased.
        if (std::min(jump.early, jump.late) >= course.leeway()) continue;
        LOG_ERROR("stage %d: the jump at x %.0f allows only -%d +%d ticks", course.number, jump.x, jump.early,
                  jump.late);
        isFair = false;
    }
    return isFair;
}

bool winsAtEveryWidth(const Course& course, const ObjectsData& stage, const Touches& touches) {
    const std::vector<int> lost = widthsLost(stage, touches);
    for (int width : lost)
        LOG_ERROR("stage %d: the recording does not win in a window %d wide", course.number, width);
    return lost.empty();
}

std::string describeJumps(const std::vector<Jump>& jumps) {
    if (jumps.empty()) return "no single jump";
    // Also the cap of the figure: jumps of -6 +9 and -4 +12 give 4, while one that could move
    // further than WidestLeeway still counts as 24.
    int leeway = WidestLeeway;
    for (const Jump& jump : jumps) leeway = std::min({leeway, jump.early, jump.late});
    if (jumps.size() == 1) return format("1 single jump that may come %d ticks early or late", leeway);
    return format("%zu single jumps that may each come %d ticks early or late", jumps.size(), leeway);
}

// Writes nothing unless the new recording holds, so that a course that fails keeps its old files.
bool record(const Course& course) {
    const auto compiled = course.compile();
    if (!compiled) return false;
    const ObjectsData& stage = compiled->stage;
    Attempt attempt = search(StageReplay(stage), Person);
    if (!attempt.hasWon) {
        // Without a win, the attempt is that of the run that got farthest, so its reach shows
        // where the course stops the hero.
        LOG_ERROR("stage %d: found no way past x %.0f", course.number, attempt.reach);
        return false;
    }
    // The order counts. Needless jumps go first, so that the rest are centred without them, and
    // the measuring comes last, so that the ticks written beside the jumps fit the touches as they
    // are saved.
    dropNeedlessJumps(stage, attempt.touches);
    centreJumps(stage, attempt.touches, WidestLeeway);
    const auto jumps = measureJumps(stage, attempt.touches, WidestLeeway);
    // Both checks run before either result is used, so that the log shows unfair jumps and lost
    // widths together. Joined by && in one condition, the first failure would hide the second.
    const bool isFairEnough = isFair(course, jumps);
    const bool isWideEnough = winsAtEveryWidth(course, stage, attempt.touches);
    if (!isFairEnough || !isWideEnough || !Files::write(course.stageFile(), compiled->text) ||
        !Files::write(course.touchesFile(), recordingText(attempt.touches, jumps)))
        return false;

    report(course, format("wrote %s and %s, %zu touches that win in windows %d to %d wide, with %s",
                          nameOf(course.stageFile()).c_str(), nameOf(course.touchesFile()).c_str(),
                          attempt.touches.size(), WindowWidths.front(), WindowWidths.back(),
                          describeJumps(jumps).c_str()));
    return true;
}

bool reportAudit(const Course& course) {
    // The stage file is made anew first, so the recording is judged against the course as it
    // stands now.
    const auto stage = writeStageFile(course);
    const auto touches = course.touches();
    if (!stage || !touches) return false;
    StageReplay replay(*stage);
    // The course may have changed since it was recorded, and the audit needs a recording that
    // still wins, so it is played through before anything else is asked of it.
    replay.play(*touches);
    if (!replay.hasWon()) {
        LOG_ERROR("stage %d: the recording ends at x %.0f; record it again first", course.number,
                  replay.hero().positionX);
        return false;
    }
    const auto findings = audit(*stage, *touches);
    // Each finding is an error, and a single one fails the stage.
    for (const std::string& finding : findings) LOG_ERROR("stage %d: %s", course.number, finding.c_str());
    if (!findings.empty()) return false;

    report(course, format("the recording wins; of %s, none can be done without, and no slider traps the hero",
                          auditScope(*stage).c_str()));
    return true;
}

constexpr int FairPressWindow = 8;  // ticks
// Of the third boss, whose lanes are drawn at random: the fight of the others is the same whatever the seed.
constexpr std::uint32_t LastSeedSwept = 40;

// Seeds that follow each other and have the same narrowest window, as in "1-12: 10".
std::string describeSeeds(const std::vector<std::pair<std::uint32_t, int>>& narrowestBySeed) {
    std::string text;
    // Each turn takes one group, from first up to but not including last. The entry at first
    // always matches its own ticks, so last moves on by at least one and the loop ends. Windows of
    // 10, 10, 8 and 10 for seeds 1 to 4 give " 1-2: 10, 3: 8, 4: 10".
    for (std::size_t first = 0, last = 0; first < narrowestBySeed.size(); first = last) {
        const int ticks = narrowestBySeed[first].second;
        while (last < narrowestBySeed.size() && narrowestBySeed[last].second == ticks) ++last;
        const std::uint32_t from = narrowestBySeed[first].first, to = narrowestBySeed[last - 1].first;
        // The space in front parts a group from the comma before it, or from the semicolon that
        // checkFairness prints.
        text += from == to ? format(" %u: %d", from, ticks) : format(" %u-%u: %d", from, to, ticks);
        text += last < narrowestBySeed.size() ? "," : "";
    }
    return text;
}

// A line for each boss: the narrowest press window of the win found, with each seed of the third, 0 where
// none was found.
bool checkFairness(int bossId) {
    const auto recording = readTouches(format("Assets/Courses/boss-%d.touches", bossId));
    // A boss without a readable recording fails before any seed is tried.
    if (!recording) return false;
    const std::uint32_t lastSeed = bossId == BossId::Frappi ? LastSeedSwept : 1;
    std::vector<std::pair<std::uint32_t, int>> narrowestBySeed;
    for (std::uint32_t seed = 1; seed <= lastSeed; ++seed)
        narrowestBySeed.emplace_back(seed, measureFairness(bossId, seed, *recording).narrowest);
    // At least one seed has been measured, as minmax needs a range that is not empty. A seed
    // without a win counts as 0, so it becomes the least and fails the boss, however wide the
    // windows of the others.
    const auto [least, most] = std::ranges::minmax(narrowestBySeed | std::views::values);
    if (lastSeed == 1) {
        std::printf("boss %d: %d ticks\n", bossId, least);
    } else {
        std::printf("boss %d, seeds 1 to %u: %d to %d ticks;%s\n", bossId, lastSeed, least, most,
                    describeSeeds(narrowestBySeed).c_str());
    }
    std::fflush(stdout);
    const bool isFair = least >= FairPressWindow;
    if (!isFair)
        LOG_ERROR("boss %d: a press has fewer than %d ticks with some seed", bossId, FairPressWindow);
    return isFair;
}

// Empty when an argument is not the number of a stage.
std::vector<int> stagesNamed(char** first, char** last) {
    std::vector<int> stages;
    // No names stand for all stages; an empty result is kept for errors.
    if (first == last) {
        for (int number = 1; number <= StageCount; ++number) stages.push_back(number);
    }
    for (; first != last; ++first) {
        char* end = nullptr;
        const long number = std::strtol(*first, &end, 10);
        // *end catches 3x, and an empty argument gives 0 and fails the range. The range is tested
        // on the long, before the cast, so a huge number cannot wrap round to a stage.
        if (*end || number < 1 || number > StageCount) {
            LOG_ERROR("there is no stage %s: the stages are 1 to %d", *first, StageCount);
            // One wrong name drops the whole list, so that no stage is worked on before the
            // mistake is put right.
            return {};
        }
        stages.push_back(static_cast<int>(number));
    }
    return stages;
}

}  // namespace

int main(int argc, char** argv) {
    // Looked for among all arguments and before any command, so "record --help" writes no files.
    if (std::ranges::find(argv + 1, argv + argc, std::string_view("--help")) != argv + argc) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Kept apart from the commands below because its numbers are bosses, not stages.
    if (argc > 1 && std::string_view(argv[1]) == "fairness") {
        std::vector<int> bosses;
        // A word that does not begin with a number gives 0, which the test of the range turns
        // down.
        for (int i = 2; i < argc; ++i) bosses.push_back(std::atoi(argv[i]));
        if (bosses.empty()) bosses = {1, 2, 3};
        if (std::ranges::any_of(bosses, [](int boss) { return boss < 1 || boss > 3; })) {
            std::fputs(Usage, stderr);
            return 2;
        }
        bool isAllFair = true;
        // Unlike &&, &= still calls the check after a failure, so each boss gets its line.
        for (int boss : bosses) isAllFair &= checkFairness(boss);
        return isAllFair ? 0 : 1;
    }
    const std::map<std::string, bool (*)(const Course&)> commands{
        {"compile", compile}, {"record", record}, {"audit", reportAudit}};
    // Without arguments the empty name finds no command, and only the usage is printed.
    const auto command = commands.find(argc > 1 ? argv[1] : "");
    if (argc > 1 && command == commands.end()) LOG_ERROR("%s is not a command", argv[1]);
    // The stages are read only for a known command, which means argc is at least 2 and argv + 2 is
    // not past the end.
    const auto stages = command == commands.end() ? std::vector<int>() : stagesNamed(argv + 2, argv + argc);
    if (stages.empty()) {
        std::fputs(Usage, stderr);
        // 2 stands for a wrong command line, 1 for a stage or boss that failed, and 0 for success.
        return 2;
    }
    bool isAllWell = true;
    // Goes through the remaining stages after a failure too, for the same reason as with the
    // bosses.
    for (int number : stages) isAllWell &= command->second(Course(".", number));
    return isAllWell ? 0 : 1;
}
