#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;

// One tune at a time, and any number of effects, by file name. It is silent until a device is opened,
// but a missing file is an error in the log even so.
class Audio {
public:
    Audio();
    ~Audio();

    // Says so, once, when there is no device; the game then plays on in silence.
    void openDevice();
    // Also stops and unloads everything.
    void closeDevice();
    // Holds the effects while the game is in the background.
    void setEffectsHeld(bool isHeld);

    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, bool loops);
    void pauseMusic();
    // Music that was stopped, or never started, stays silent.
    void resumeMusic();
    void stopMusic();
    // Empty while the music is paused or stopped.
    std::string audibleMusic() const { return isMusicPaused ? "" : musicName; }

    void preloadEffect(const std::string& name);
    // Returns an id above 0.
    unsigned playEffect(const std::string& name, bool loops);
    // Nothing ever resumes them, so they give up their channels at once.
    void pauseAllEffects() { stopAllEffects(); }
    void stopAllEffects();
    // The looping effects that play, held or not, in the order they were started.
    const std::vector<std::string>& loopingEffects() const { return loopingNames; }

    // Told the name of every tune and effect that is asked to play.
    std::function<void(const std::string& name)> onPlay;

private:
    std::unique_ptr<Mixer> mixer;
    std::string musicName;
    bool isMusicPaused = false;
    std::vector<std::string> loopingNames;
    unsigned effectCount = 0;
};

Audio& audio();

}  // namespace engine
