#include "Classes/Game/Boss/UI/GateSprite.h"

#include "Classes/App/CommonFunction.h"

using namespace engine;

bool GateSprite::init() {
    setAnchor(Anchor::Left);
    return initWithFrameName("main_gate.png");
}

void GateSprite::close() {
    // The shutter child is itself the record that the gate is closed, so no flag has to be kept in
    // step.
    if (child(Shutter)) return;
    addTagged(Sprite::create("main_gate_close.png"), Shutter, {0, 0}, Anchor::TopLeft);
    CommonFunction::myEffectPlayWithFile("SE_Gate.wav");
}
