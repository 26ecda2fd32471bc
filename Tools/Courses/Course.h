#pragma once

#include <filesystem>

#include "Classes/Game/Model/ObjectsData.h"
#include "Tools/Replay/Touches.h"

// A course made into the text of its stage file, and what the game reads from that.
struct CompiledCourse {
    std::string text;
    ObjectsData stage;
};

// The three files of one stage in a checkout. What cannot be read is an error in the log.
class Course {
public:
    // Far above what the text of a course fills: a larger file is not read.
    static constexpr std::size_t MaxCourseBytes = 1 << 20;

    Course(std::filesystem::path root, int number) : number(number), root(std::move(root)) {}

    std::filesystem::path courseFile() const;
    std::filesystem::path touchesFile() const;
    std::filesystem::path stageFile() const;

    // What the stage file should be. Nothing when the game would reject it.
    std::optional<CompiledCourse> compile() const;
    // The stage file, as the game reads it.
    std::optional<ObjectsData> stage() const;
    std::optional<Touches> touches() const;

    // How many ticks early or late a single jump may come in this stage's world.
    int leeway() const;

    const int number;

private:
    std::filesystem::path root;
};
