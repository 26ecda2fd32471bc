#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/Menu.h"

// The small things that many screens are made of.
namespace Widgets {

// Where the right thumb rests: the place of every screen's main button.
engine::Point mainButtonPosition();

engine::Sprite* tintedSprite(const std::string& frameName, engine::Color tint);

// A button that turns gray while it is pressed.
engine::MenuItem* button(const std::string& frameName, engine::Point position,
                         std::function<void()> onTouched);
engine::MenuItem* button(engine::Sprite* picture, engine::Point position, std::function<void()> onTouched);

// The choice in a pause and after a loss: to play on, or on its left to leave. Tagged 0 and 1.
struct Choice {
    const char* frameName;
    std::function<void()> onTouched;
};
engine::Menu* choiceMenu(Choice playOn, Choice leave);
// Midway between those two.
engine::Point choiceCentre();

// An icon in the top left corner that bounces from its scale when it is pressed, and then acts.
enum class Presses { Many, One };
engine::Menu* cornerIcon(const std::string& frameName, float scale, Presses presses,
                         std::function<void()> onTouched);

// The frame for a native advertisement in the bottom right corner, with a picture of the hero in it.
engine::Sprite* nativeAdFrame(const std::string& frameName, const std::string& heroFrameName, int heroTag);

// The sound of a button that opens or changes something.
void ringEnter();

}  // namespace Widgets
