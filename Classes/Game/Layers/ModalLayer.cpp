/*
 * Makes an overlay swallow touches, and lends it a half-opaque black veil to add when it wants
 * one.
 */
#include "Classes/Game/Layers/ModalLayer.h"

#include "Engine/Scene/ColorLayer.h"

using namespace engine;

bool ModalLayer::init() {
    setTouchMode(TouchMode::Swallow);
    return true;
}

void ModalLayer::addVeil(int tag) {
    constexpr std::uint8_t VeilOpacity = 128;
    addTagged(ColorLayer::create(Black, VeilOpacity), tag);
}
