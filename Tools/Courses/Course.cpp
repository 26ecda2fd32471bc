/*
 * Names the files of a stage and turns its course into the text of its stage file. Compiling
 * parses the course to objects, writes these as text and has the game's own parser read that text
 * back.
 */
#include "Tools/Courses/Course.h"

#include <array>

#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Tools/Courses/CourseParser.h"
#include "Tools/Replay/StageFile.h"

using namespace engine;

Files::Path Course::courseFile() const { return root / format("Assets/Courses/stage-%02d.course", number); }
Files::Path Course::touchesFile() const { return courseFile().replace_extension("touches"); }
Files::Path Course::stageFile() const { return root / format("Resources/data/STAGE_%d.txt", number); }

std::optional<CompiledCourse> Course::compile() const {
    const auto source = Files::readRequired(courseFile(), MaxCourseBytes);
    const auto objects = source ? parseCourse(*source, courseFile(), number) : std::nullopt;
    if (!objects) return std::nullopt;
    std::string text = stageFileText(*objects);
    // The stage returned comes from the text, not from parseCourse, so it is what the game will
    // get from the file.
    auto stage = DataManager::parseStage(text, courseFile());
    if (!stage) return std::nullopt;
    return CompiledCourse{std::move(text), std::move(*stage)};
}

std::optional<ObjectsData> Course::stage() const { return readStageFile(stageFile()); }
std::optional<Touches> Course::touches() const { return readTouches(touchesFile()); }

int Course::leeway() const {
    constexpr std::array<int, WorldCount> ByWorld{6, 4, 3};
    // worldOf counts from 1: a stage of world 2 takes ByWorld[1], 4 ticks.
    return ByWorld[worldOf(number) - 1];
}
