#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteFrame.h"

// The words that scripts are made of:
//     run(sequence(moveBy(0.15f, {0, 42}), wait(0.1f), fadeOut(0.5f), removeSelf()));
namespace engine {

// How a change is spread over its time: a share of the time gives the share of the change.
using Easing = std::function<float(float)>;
Easing easeIn(float rate);
Easing easeOut(float rate);

Script wait(float seconds);

// Motions add to whatever position the node's owner sets meanwhile.
Script moveBy(float seconds, Point offset);
Script moveTo(float seconds, Point target, Easing easing = {});
// One hop, at its middle `height` above the straight line.
Script jumpBy(float seconds, Point offset, float height);
Script jumpTo(float seconds, Point target, float height);

Script rotateBy(float seconds, float degrees);
Script scaleTo(float seconds, float scale);
Script tintTo(float seconds, Color color);
Script fadeTo(float seconds, std::uint8_t opacity, Easing easing = {});
Script fadeIn(float seconds);
Script fadeOut(float seconds);

struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;
};
// For sprites. The last frame stays.
Script animate(Animation animation);

// These take no time. When a call stops its own script, the instants right after it still happen.
Script call(std::function<void()> callback);
Script appear();
Script disappear();
Script removeSelf();

Script sequence(std::vector<Script> members);
Script together(std::vector<Script> members);
Script repeat(int times, Script round);
Script forever(Script round);

template <class... Scripts>
std::vector<Script> listOf(Scripts... scripts) {
    std::vector<Script> list;
    (list.push_back(std::move(scripts)), ...);
    return list;
}

template <class... Scripts>
Script sequence(Script first, Scripts... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Scripts>
Script together(Script first, Scripts... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine
