#pragma once

#include <string>

#include "Engine/Core/Device.h"

// What the share buttons post. Empty on a platform that has no wording.
std::string shareText(engine::Platform platform);
