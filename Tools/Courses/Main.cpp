// The course designer's tool. It works on the checkout in the current folder.

#include <cstdio>
#include <cstdlib>
#include <map>

#include "Classes/App/Services/GameMode.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Tools/Courses/Audit.h"
#include "Tools/Courses/Course.h"
#include "Tools/Courses/Search.h"
#include "Tools/Courses/Timing.h"

using namespace engine;

namespace {

constexpr char Usage[] =
    "usage: courses COMMAND [STAGE]...      all twelve when no stage is named\n"
    "  compile   makes the stage file from the course\n"
    "  record    compiles, then finds a winning recording\n"
    "  audit     compiles, then looks for objects that can be done without, and for traps\n";

constexpr int WidestLeeway = 24;  // ticks; more than that is not worth measuring

bool compile(const Course& course) {
    const auto text = course.compile();
    return text && Files::write(course.stageFile(), *text);
}

std::string recordingText(const Touches& touches, const std::vector<Jump>& jumps) {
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

bool record(const Course& course) {
    const auto stage = compile(course) ? course.stage() : std::nullopt;
    if (!stage) return false;
    Attempt attempt = search(StageReplay(*stage), Person);
    if (!attempt.hasWon) {
        LOG_ERROR("stage %d: found no way past x %.0f", course.number, attempt.reach);
        return false;
    }
    dropNeedlessJumps(*stage, attempt.touches);
    centreJumps(*stage, attempt.touches, WidestLeeway);
    const auto jumps = measureJumps(*stage, attempt.touches, WidestLeeway);
    bool isFair = true;
    for (const Jump& jump : jumps) {
        if (std::min(jump.early, jump.late) >= course.leeway()) continue;
        LOG_ERROR("stage %d: the jump at x %.0f allows only -%d +%d ticks", course.number, jump.x, jump.early,
                  jump.late);
        isFair = false;
    }
    return Files::write(course.touchesFile(), recordingText(attempt.touches, jumps)) && isFair;
}

bool reportAudit(const Course& course) {
    const auto stage = compile(course) ? course.stage() : std::nullopt;
    const auto touches = course.touches();
    if (!stage || !touches) return false;
    StageReplay replay(*stage);
    replay.play(*touches);
    if (!replay.hasWon()) {
        LOG_ERROR("stage %d: the recording ends at x %.0f; record it again first", course.number,
                  replay.hero().positionX);
        return false;
    }
    const auto findings = audit(*stage, *touches);
    for (const std::string& finding : findings) LOG_ERROR("stage %d: %s", course.number, finding.c_str());
    return findings.empty();
}

// Empty when an argument is not the number of a stage.
std::vector<int> stagesNamed(char** first, char** last) {
    std::vector<int> stages;
    if (first == last) {
        for (int number = 1; number <= StageCount; ++number) stages.push_back(number);
    }
    for (; first != last; ++first) {
        char* end = nullptr;
        const long number = std::strtol(*first, &end, 10);
        if (*end || number < 1 || number > StageCount) return {};
        stages.push_back(static_cast<int>(number));
    }
    return stages;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, bool (*)(const Course&)> commands{
        {"compile", compile}, {"record", record}, {"audit", reportAudit}};
    const auto command = commands.find(argc > 1 ? argv[1] : "");
    const auto stages = command == commands.end() ? std::vector<int>() : stagesNamed(argv + 2, argv + argc);
    if (stages.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    bool isAllWell = true;
    for (int number : stages) isAllWell &= command->second(Course(".", number));
    return isAllWell ? 0 : 1;
}
