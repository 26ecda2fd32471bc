#include "Tools/Replay/StageFile.h"

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Engine/Core/Files.h"

std::optional<ObjectsData> readStageFile(const std::filesystem::path& file) {
    const auto text = engine::Files::readRequired(file);
    return text ? DataManager::parseStage(*text, file) : std::nullopt;
}

std::string stageFileText(const ObjectsData& stage) {
    engine::ValueMap file;
    DataHandler::convertObjectsDataToMap(stage, file);
    return JSONUtils::getInstance()->JSONStringFromDictionary(file) + '\n';
}
