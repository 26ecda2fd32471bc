#pragma once

#include "Classes/Game/Model/EnemyRecords.h"
#include "Engine/Scene/Node.h"

// A column of flames. Its position is the middle of its foot.
class FireNode : public engine::Node {
public:
    static FireNode* create(int length) { return engine::make<FireNode>(length); }
    bool init(int length);

    void move(const FireData& fire) { setY(fire.currentY); }

private:
    void setSprites(int length);
    void setSprite(engine::Point foot);
};
