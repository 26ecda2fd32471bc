#include "Tools/Courses/Course.h"

#include <array>

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Tools/Courses/CourseParser.h"

using namespace engine;

namespace {

template <class Parse, class... More>
auto load(const Files::Path& file, Parse parse, More... more) {
    const auto text = Files::read(file);
    if (!text) LOG_ERROR("cannot read %s", file.c_str());
    return text ? parse(*text, file.string(), more...) : std::nullopt;
}

}  // namespace

Files::Path Course::courseFile() const { return root / format("Assets/Courses/stage-%02d.course", number); }
Files::Path Course::touchesFile() const { return courseFile().replace_extension("touches"); }
Files::Path Course::stageFile() const { return root / format("Resources/data/STAGE_%d.txt", number); }

std::optional<std::string> Course::compile() const {
    const auto objects = load(courseFile(), parseCourse, number);
    if (!objects) return std::nullopt;
    ValueMap file;
    DataHandler::convertObjectsDataToMap(*objects, file);
    return JSONUtils::getInstance()->JSONStringFromDictionary(file) + '\n';
}

std::optional<ObjectsData> Course::stage() const { return load(stageFile(), DataManager::parseStage); }
std::optional<Touches> Course::touches() const { return load(touchesFile(), parseTouches); }

int Course::leeway() const {
    constexpr std::array ByWorld{6, 4, 3};
    return ByWorld[(number - 1) * ByWorld.size() / Count];
}
