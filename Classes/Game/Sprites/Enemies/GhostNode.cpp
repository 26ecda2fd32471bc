/*
 * Draws ghosts from a GhostData record, whose kind decides the picture and what hide and show may
 * do. A ring gets one sprite for each angle, and turn later moves those same sprites. A blinking
 * ghost pulses until hide or show stops it.
 */
#include "Classes/Game/Sprites/Enemies/GhostNode.h"

#include <algorithm>

#include "Classes/App/Services/TrigonManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

Point onRing(float radius, float degrees) {
    const TrigonManager& trigon = *TrigonManager::getInstance();
    return Point{trigon.cos(degrees), trigon.sin(degrees)} * radius;
}

}  // namespace

bool GhostNode::init(const GhostData& ghost) {
    type = ghost.kind;
    setSprites(ghost);
    return true;
}

void GhostNode::setSprites(const GhostData& ghost) {
    if (ghost.isRing()) {
        // The sprites are stored in the order of the angles, which turn relies on to pair them by
        // index.
        for (float degrees : ghost.angles) setSprite(onRing(ghost.radius, degrees));
    } else if (type == GhostKind::Still || type == GhostKind::Drifting) {
        setSprite({0, 0});
    } else if (type == GhostKind::Blinking) {
        setSprite({0, 0});
        blink();
    }
}

void GhostNode::turn(const GhostData& ring) {
    // The smaller count keeps the index inside both lists.
    const std::size_t count = std::min(ring.angles.size(), sprites.size());
    for (std::size_t i = 0; i < count; ++i) moveSprite(i, ring.radius, ring.angles[i]);
}

void GhostNode::hide() {
    if (type != GhostKind::Blinking || !isVisible()) return;
    stopActions();
    setVisible(false);
}

void GhostNode::show() {
    constexpr std::uint8_t RevealedOpacity = 204;
    if (type != GhostKind::Blinking || isVisible()) return;
    // The pulse must stop first, or it would overwrite the fixed opacity of 204, which is 80%.
    stopActions();
    setOpacity(RevealedOpacity);
    setVisible(true);
}

void GhostNode::setSprite(Point centre) {
    sprites.push_back(addPlaced(Sprite::create("main_enemy_4.png"), centre, Anchor::Centre));
}

void GhostNode::moveSprite(std::size_t index, float radius, float degrees) {
    sprites[index]->setPosition(onRing(radius, degrees));
}

void GhostNode::blink() {
    // The fade runs on the node, so its opacity has to reach the sprite beneath it.
    setPassesOpacity(true);
    run(forever(sequence(fadeTo(0.25f, 153), fadeTo(0.25f, 51))));
}
