#pragma once

#include <vector>

#include "Tools/Replay/StageReplay.h"

// The platforms and enemies near the hero at one moment of a run, to measure how much room he has.
class Surroundings {
public:
    static constexpr float Reach = 36;  // nothing farther from him is looked at

    explicit Surroundings(const StageReplay& replay);

    // The height of the open way that he is in, from what is under him to what is over him.
    float openHeight() const;
    // How near he is to an enemy, a wall, a corner he must clear, or a deadly edge of the screen.
    float clearance() const;

private:
    void addPlatforms(ObjectsData& objects);
    void addEnemies(ObjectsData& objects);
    void addGhost(const GhostData& ghost);
    void addEnemy(engine::Point centre, engine::Size size);
    void add(std::vector<engine::Rect>& boxes, const engine::Rect& box) const;
    float distanceTo(const engine::Rect& box) const;

    engine::Rect body;
    bool isSkyDeadly;
    bool facesFront;
    std::vector<engine::Rect> platforms;
    std::vector<engine::Rect> enemies;
};
