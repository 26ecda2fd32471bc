/*
 * Starts sounds only while the player's saved sound setting is on, and turns lists of sprite frame
 * names into animations. The pattern overloads first spell out the names, then hand them to the
 * overload that looks the frames up; the createAnimate pair wraps either result in a Script.
 */
#include "Classes/App/CommonFunction.h"

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/SpriteSheet.h"

using namespace engine;

unsigned CommonFunction::myEffectPlayWithFile(const std::string& fileName, bool loops) {
    return PrivateUserDefault::getSound() ? audio().playEffect(fileName, loops) : 0;
}

void CommonFunction::myBackgroundMusicPlayWithFile(const std::string& fileName, bool loops) {
    if (PrivateUserDefault::getSound()) audio().playMusic(fileName, loops);
}

// Ignores the sound setting, so a tune begun before the sound was turned off can still be stopped.
void CommonFunction::stopBackPlayMusic() { audio().stopMusic(); }

void CommonFunction::stopAllMyEffects() { audio().stopAllEffects(); }

Animation CommonFunction::createAnimation(const char* pattern, int first, int last, float delay) {
    const int step = last < first ? -1 : 1;
    std::vector<std::string> frameNames;
    // Stopping one step past last includes last itself: 3 to 1 gives 3, 2, 1, and equal ends give
    // one name.
    for (int number = first; number != last + step; number += step)
        frameNames.push_back(format(pattern, number));
    return createAnimation(frameNames, delay);
}

Animation CommonFunction::createAnimation(const std::vector<std::string>& frameNames, float delay) {
    Animation animation{{}, delay};
    for (const std::string& name : frameNames) animation.frames.push_back(SpriteSheet::frame(name));
    return animation;
}

Script CommonFunction::createAnimate(const char* pattern, int first, int last, float delay) {
    return animate(createAnimation(pattern, first, last, delay));
}

Script CommonFunction::createAnimate(const std::vector<std::string>& frameNames, float delay) {
    return animate(createAnimation(frameNames, delay));
}
