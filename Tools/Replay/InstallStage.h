#pragma once

#include "Classes/App/Services/JSONUtils.h"
#include "Classes/Game/Model/DataHandler.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"

// Writes the stage into the folder, and has the launched game load its stages from there.
inline void installStage(ObjectsData stage, int number, const engine::Files::Path& folder) {
    stage.stageID = number;
    engine::ValueMap file;
    DataHandler::convertObjectsDataToMap(stage, file);
    engine::Files::write(folder / engine::format("STAGE_%d.txt", number),
                         JSONUtils::getInstance()->JSONStringFromDictionary(file));
    engine::Files::setSearchPaths({folder, "fonts", "images", "sounds"});
}
