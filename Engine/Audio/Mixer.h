#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

// The open audio device, with the sounds that have been loaded for it.
class Mixer {
public:
    // Null, with an error in the log, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    // Loaded on first use. Null for a missing or broken file, which is logged that first time.
    Mix_Music* music(const std::string& name);
    Mix_Chunk* effect(const std::string& name);

    void playMusic(const std::string& name, bool loops);
    void setMusicPaused(bool isPaused);
    void stopMusic();

    void playEffect(const std::string& name, bool loops);
    void setEffectsPaused(bool isPaused);
    void stopEffects();

private:
    Mixer() = default;

    std::map<std::string, Mix_Music*> tunes;
    std::map<std::string, Mix_Chunk*> effects;
};

}  // namespace engine
