#pragma once

// The type ids of stage objects, which are also the top-level members of a stage file.
enum class ObjectsMapKeys {
    StageID = 0,  // in the file only
    Ground = 1,
    Bar = 2,
    Scaffold = 3,
    Block = 4,
    Rock = 5,
    Conveyor = 6,
    Slider = 7,
    Lift = 8,
    Triangle = 11,
    Spike = 12,
    Bomb = 13,
    Ghost = 14,
    Fire = 15,
    Missile = 16,
    Spring = 101,
    Goal = 102,
    Switcher = 103,
    Rail = 104,
    Atlantis = 105,
    HasBoss = 10000,  // in the file only
};
