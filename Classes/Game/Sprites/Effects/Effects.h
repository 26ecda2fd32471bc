#pragma once

#include "Engine/Scene/Node.h"

// The passing things that a stage and a battle both show over their objects.
namespace Effects {

// Above every object of the layer.
inline constexpr int Tag = 10;

// Lingers, fades out, and leaves the scene.
engine::Script vanish(float lingerSeconds, float fadeSeconds);

void showJump(engine::Node& layer, engine::Point feet);
void showFly(engine::Node& layer, engine::Point feet, bool isRising);
// For debugging: a red box, one at a time.
void markCollision(engine::Node& layer, engine::Rect box);

}  // namespace Effects
