#pragma once

#include <optional>
#include <string>

#include "Classes/App/Services/GameMode.h"
#include "Classes/App/Services/SceneTags.h"

// Owns the background music, so that asking again for a screen's tune does not restart it.
class SoundManager {
public:
    static SoundManager* getInstance();
    bool init();

    void startBgm(SceneTags tag) { startBgm(tag, _GameMode::ModeNormal, true); }
    void startBgm(SceneTags tag, _GameMode mode, bool loops);
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    // Also while the sound switch keeps it silent.
    bool getIsPlaying() const { return isPlaying; }

    // Empty for a screen or mode that has no tune.
    std::string getFileName(SceneTags tag, _GameMode mode) const;

private:
    std::optional<SceneTags> currentTag;
    bool isPlaying = false;  // also while the sound switch keeps it silent
};
