#pragma once

#include <string>
#include <vector>

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Random.h"

// What every screen uses: sound that obeys the player's switch, frame animations and random numbers.
class CommonFunction {
public:
    // Returns the effect's id, or 0 while the sound is off.
    static unsigned myEffectPlayWithFile(const std::string& fileName, bool loops = false);
    static void myBackgroundMusicPlayWithFile(const std::string& fileName, bool loops = false);
    static void stopBackPlayMusic();
    static void stopAllMyEffects();

    // The frames named by the printf pattern with each number from first to last, counting up or down.
    static engine::Animation createAnimation(const char* pattern, int first, int last, float delay);
    static engine::Animation createAnimation(const std::vector<std::string>& frameNames, float delay);
    static engine::Script createAnimate(const char* pattern, int first, int last, float delay);
    static engine::Script createAnimate(const std::vector<std::string>& frameNames, float delay);

    static int getRandomInt(int low, int high) { return engine::Random::between(low, high); }
};
