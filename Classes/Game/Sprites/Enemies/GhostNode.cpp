#include "Classes/Game/Sprites/Enemies/GhostNode.h"

#include <algorithm>

#include "Classes/App/Services/TrigonManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

bool GhostNode::init(const GhostData& ghost) {
    type = ghost.kind;
    setSprites(ghost);
    return true;
}

void GhostNode::setSprites(const GhostData& ghost) {
    if (ghost.isRing()) {
        while (children().size() < ghost.angles.size()) setSprite();
        turn(ghost);
    } else if (type == GhostKind::Still || type == GhostKind::Drifting) {
        setSprite();
    } else if (type == GhostKind::Blinking) {
        setSprite();
        blink();
    }
}

void GhostNode::turn(const GhostData& ring) {
    const std::size_t count = std::min(ring.angles.size(), children().size());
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
    stopActions();
    setOpacity(RevealedOpacity);
    setVisible(true);
}

void GhostNode::setSprite() { addChild(Sprite::create("main_enemy_4.png")); }

void GhostNode::moveSprite(std::size_t index, float radius, float degrees) {
    const TrigonManager& trigon = *TrigonManager::getInstance();
    children()[index]->setPosition(Point{trigon.cos(degrees), trigon.sin(degrees)} * radius);
}

void GhostNode::blink() {
    setPassesOpacity(true);
    run(forever(sequence(fadeTo(0.25f, 153), fadeTo(0.25f, 51))));
}
