#pragma once

#include <optional>
#include <string>

#include "Classes/Game/Model/ObjectsData.h"

// The stage that a course describes, in the language of Assets/Courses/README.md. A bad line gives
// nothing, and an error with the file, the line's number and the reason.
std::optional<ObjectsData> parseCourse(const std::string& text, const std::string& fileName, int stageID);
