#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Classes/Game/Model/ObjectsData.h"

// The stage as the game would read it. Nothing, and an error naming the file, when it would not.
std::optional<ObjectsData> readStageFile(const std::filesystem::path& file);

std::string stageFileText(const ObjectsData& stage);
