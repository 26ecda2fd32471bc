#pragma once

// Picks a screen's music, and is the tag of that screen's root in its scene.
enum class SceneTags {
    TitleTag = 0,
    SelectTag = 1,
    GameTag = 2,
    EndingTag = 3,  // the result screen
    ClearTag = 4,   // music only
    BossTag = 5,
    AllClearTag = 6,
};
