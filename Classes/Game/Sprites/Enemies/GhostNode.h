#pragma once

#include "Classes/Game/Model/EnemyRecords.h"
#include "Engine/Scene/Node.h"

// One ghost at the node's position, or a ring of them around it.
class GhostNode : public engine::Node {
public:
    static GhostNode* create(const GhostData& ghost) { return engine::make<GhostNode>(ghost); }
    bool init(const GhostData& ghost);

    GhostKind getType() const { return type; }
    void setType(GhostKind value) { type = value; }

    void drift(const GhostData& ghost) { setPosition({ghost.currentX, ghost.currentY}); }
    void turn(const GhostData& ring);
    // Only a blinking ghost hides, and it blinks no more when it shows again.
    void hide();
    void show();

private:
    void setSprites(const GhostData& ghost);
    void setSprite(engine::Point centre);
    void moveSprite(std::size_t index, float radius, float degrees);
    void blink();

    GhostKind type = GhostKind::Still;
    std::vector<engine::Node*> sprites;
};
