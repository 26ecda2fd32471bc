/*
 * Reads a stage through DataManager, and turns one into text by way of a value map, as JSON with a
 * closing newline.
 */
#include "Tools/Replay/StageFile.h"

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/Game/Manager/DataManager.h"

std::optional<ObjectsData> readStageFile(const std::filesystem::path& file) {
    return DataManager::readStage(file);
}

std::string stageFileText(const ObjectsData& stage) {
    engine::ValueMap file;
    DataHandler::convertObjectsDataToMap(stage, file);
    return JSONUtils::getInstance()->JSONStringFromDictionary(file) + '\n';
}
