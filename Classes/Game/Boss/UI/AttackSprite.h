#pragma once

#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Engine/Scene/Sprite.h"

// A mini-Jacof, or a ball of the other two bosses.
class AttackSprite : public engine::Sprite {
public:
    static AttackSprite* create(int type) { return engine::make<AttackSprite>(type); }
    bool init(int type);

    void move(const AttackData& attack) { setPosition(attack.position); }
    // It blinks, hides, and then calls back.
    void dead(std::function<void()> onGone);
};
