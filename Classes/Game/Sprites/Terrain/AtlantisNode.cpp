/*
 * Ground whose opacity pulses between 80% and full until hide stops it.
 */
#include "Classes/Game/Sprites/Terrain/AtlantisNode.h"

#include "Classes/App/CommonFunction.h"

using namespace engine;

bool AtlantisNode::init(float width, float height, bool bossSkin) {
    // The flicker fades the node, so the opacity must be passed on to its tiles.
    setPassesOpacity(true);
    return GroundNode::init(width, height, true, frameFor(bossSkin));
}

void AtlantisNode::flicker() {
    stopActions();
    run(forever(sequence(fadeTo(0.25f, 204, easeIn(2)), fadeTo(0.25f, 255, easeOut(2)))));
}

void AtlantisNode::hide() {
    stopActions();
    setVisible(false);
    CommonFunction::myEffectPlayWithFile("SE_Atlantis.wav");
}
