/*
 * Starts, stops and pauses one background tune and remembers the tag it was started for. startBgm
 * uses that tag and isPlaying to ignore a repeated request, and stopBgm and pauseBgm clear
 * isPlaying so that the next request goes through.
 */
#include "Classes/App/SoundManager.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Audio/Audio.h"

SoundManager* SoundManager::getInstance() {
    static SoundManager instance;
    return &instance;
}

bool SoundManager::init() {
    *this = {};
    return true;
}

void SoundManager::startBgm(SceneTags tag, _GameMode mode, bool loops) {
    // Only the tag is compared, so a change of mode or looping alone does not change the tune
    // while it plays.
    if (isPlaying && tag == currentTag) return;
    if (const std::string fileName = getFileName(tag, mode); !fileName.empty()) {
        CommonFunction::myBackgroundMusicPlayWithFile(fileName, loops);
    }
    isPlaying = true;
    currentTag = tag;
}

void SoundManager::stopBgm() {
    if (isPlaying) CommonFunction::stopBackPlayMusic();
    isPlaying = false;
}

void SoundManager::pauseBgm() {
    engine::audio().pauseMusic();
    isPlaying = false;
}

void SoundManager::resumeBgm() {
    if (PrivateUserDefault::getSound()) engine::audio().resumeMusic();
    // Set even with the sound off, so that a later startBgm for the same tag is still ignored.
    isPlaying = true;
}

std::string SoundManager::getFileName(SceneTags tag, _GameMode mode) const {
    switch (tag) {
        case SceneTags::TitleTag: return "BGM_Title.mp3";
        case SceneTags::SelectTag:
        case SceneTags::AllClearTag: return "BGM_Select.mp3";
        case SceneTags::EndingTag: return "BGM_Ending.mp3";
        case SceneTags::ClearTag: return "BGM_Clear.mp3";
        case SceneTags::BossTag: return "BGM_Battle.mp3";
        case SceneTags::GameTag:
            if (mode == _GameMode::ModeBoss) return "BGM_InGameBoss.mp3";
            if (mode == _GameMode::ModeNormal || mode == _GameMode::ModeExtra) return "BGM_InGame.mp3";
    }
    return "";
}
