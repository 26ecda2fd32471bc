/*
 * Passes music and effects on to a mixer, and keeps its own record of the music's name, its pause
 * and the looping effects. The mixer is there from a successful openDevice until closeDevice;
 * without it the calls still update the record. One shared object, made on first use, serves the
 * callers of audio().
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Files.h"

namespace engine {

Audio& audio() {
    static Audio shared;
    return shared;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    // A mixer that is already open is kept, so calling this again does not interrupt its sounds.
    if (!mixer) mixer = Mixer::open();
}

void Audio::closeDevice() {
    // Stopping comes before the reset, while there is still a mixer to tell, and it clears the
    // recorded names as well.
    stopMusic();
    stopAllEffects();
    mixer.reset();
}

void Audio::setEffectsHeld(bool isHeld) {
    if (mixer) mixer->setEffectsPaused(isHeld);
}

void Audio::preloadMusic(const std::string& name) {
    if (mixer) {
        mixer->music(name);
    } else {
        // Even without a device the file is asked for.
        Files::require(name);
    }
}

void Audio::playMusic(const std::string& name, bool loops) {
    if (onPlay) onPlay(name);
    // This clears the name and the pause of the music before, so the new name has to be recorded
    // after it.
    stopMusic();
    preloadMusic(name);
    musicName = name;
    if (mixer) mixer->playMusic(name, loops);
}

void Audio::pauseMusic() {
    isMusicPaused = true;
    if (mixer) mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    isMusicPaused = false;
    if (mixer) mixer->setMusicPaused(false);
}

void Audio::stopMusic() {
    musicName.clear();
    isMusicPaused = false;
    if (mixer) mixer->stopMusic();
}

void Audio::preloadEffect(const std::string& name) {
    if (mixer) {
        mixer->effect(name);
    } else {
        Files::require(name);
    }
}

unsigned Audio::playEffect(const std::string& name, bool loops) {
    if (onPlay) onPlay(name);
    preloadEffect(name);
    if (mixer) mixer->playEffect(name, loops);
    // Only looping effects are recorded, and one that is started twice is listed twice.
    if (loops) loopingNames.push_back(name);
    // The number goes up by one with every effect, whether or not there is a mixer to play it.
    return ++effectCount;
}

void Audio::stopAllEffects() {
    loopingNames.clear();
    if (mixer) mixer->stopEffects();
}

}  // namespace engine
