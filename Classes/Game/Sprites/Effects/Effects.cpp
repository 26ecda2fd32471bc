/*
 * Short-lived pictures and a debug box for a layer. The jump and fly sprites and the box all end
 * themselves through vanish, so callers keep no pointer to them.
 */
#include "Classes/Game/Sprites/Effects/Effects.h"

#include "Classes/Game/Sprites/Effects/FlyEffectSprite.h"
#include "Classes/Game/Sprites/Effects/JumpEffectSprite.h"
#include "Classes/Game/Sprites/PlayerSprite.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

Script Effects::vanish(float lingerSeconds, float fadeSeconds) {
    return sequence(wait(lingerSeconds), fadeOut(fadeSeconds), removeSelf());
}

void Effects::showJump(Node& layer, Point feet) { layer.addTagged(JumpEffectSprite::create(), Tag, feet); }

void Effects::showFly(Node& layer, Point feet, bool isRising) {
    // The image may be missing, so it is scaled only when one comes back.
    if (Node* image = layer.addTagged(FlyEffectSprite::create(isRising), Tag, feet, Anchor::Bottom))
        image->setScale(PlayerSprite::PlayScale);
}

void Effects::markCollision(Node& layer, Rect box) {
    constexpr int MarkTag = 100;
    constexpr Color Red{204, 0, 0};
    // A box blocks further ones until vanish removes it, 1 + 0.25 seconds later.
    if (!layer.child(MarkTag))
        layer.addTagged(ColorLayer::create(Red, 127, box), MarkTag)->run(vanish(1, 0.25f));
}
