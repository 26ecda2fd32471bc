/*
 * Loads the back or front half by its enum number and turns it about the middle of its foot, the
 * anchor.
 */
#include "Classes/Game/Sprites/PipeSprite.h"

#include "Engine/Core/Format.h"

using namespace engine;

bool PipeSprite::init(Half half, PipeDirection direction, bool bossSkin) {
    setAnchor(Anchor::Bottom);
    if (direction == PipeDirection::Sideways) setRotation(90);
    if (direction == PipeDirection::UpsideDown) setRotation(180);
    return initWithFrameName(format(bossSkin ? "main_pipe_boss_%d.png" : "main_pipe_%d.png", int(half)));
}
