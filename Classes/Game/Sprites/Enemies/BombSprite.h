/*
 * Shows a bomb in the ordinary or the boss skin and copies its place from the record; the hop
 * itself is not worked out here.
 */
#pragma once

#include "Classes/Game/Model/EnemyRecords.h"
#include "Engine/Scene/Sprite.h"

// A bomb, which may hop.
class BombSprite : public engine::Sprite {
public:
    static BombSprite* create(bool bossSkin) { return engine::make<BombSprite>(bossSkin); }
    bool init(bool bossSkin) {
        return initWithFrameName(bossSkin ? "main_enemy_3_boss.png" : "main_enemy_3.png");
    }

    void move(const BombData& bomb) { setPosition({bomb.currentX, bomb.currentY}); }
};
