/*
 * Builds the help panel of a battle, with the contents picture chosen by the boss's id: id 2 shows
 * help_contents_2.png.
 */
#include "Classes/Game/Boss/UI/BossHelpLayer.h"

#include "Engine/Core/Format.h"

using namespace engine;

bool BossHelpLayer::init(int bossId) {
    if (!ModalLayer::init()) return false;
    setHelpSprite(bossId);
    return true;
}

void BossHelpLayer::setHelpSprite(int bossId) {
    Sprite* panel = addPanel("help_frame.png");
    const auto [width, height] = panel->size();
    Sprite* contents = Sprite::create(format("help_contents_%d.png", bossId));
    panel->addPlaced(contents, {0.5f * width, 0.45f * height}, Anchor::Centre);
    // Lets the contents fade together with the panel.
    panel->setPassesOpacity(true);
}
