#pragma once

#include <filesystem>

// Where the game that these tests start is built.
inline const std::filesystem::path ReleaseBuild = QUILLMOOR_ROOT "/build/release";
