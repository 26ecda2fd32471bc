/*
 * Rests on the last frame and plays the frames from the first up to it, so the spring ends a
 * bounce looking as it began.
 */
#include "Classes/Game/Sprites/SpringSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Engine/Core/Format.h"

namespace {

constexpr const char* Frames = "main_spring_%d.png";
constexpr int RestFrame = 5;

}  // namespace

bool SpringSprite::init() { return initWithFrameName(engine::format(Frames, RestFrame)); }

void SpringSprite::expand() {
    run(CommonFunction::createAnimate(Frames, 1, RestFrame, 0.03f));
    CommonFunction::myEffectPlayWithFile("SE_Spring.wav");
}
