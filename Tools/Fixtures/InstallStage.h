#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Tools/Replay/StageFile.h"

// Writes the stage into the folder, and has the launched game load its stages from there.
inline void installStage(ObjectsData stage, int number, const engine::Files::Path& folder) {
    stage.stageID = number;
    engine::Files::write(folder / engine::format("STAGE_%d.txt", number), stageFileText(stage));
    engine::Files::setSearchPaths({folder, "fonts", "images", "sounds"});
}
