#pragma once

#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Engine/Scene/Sprite.h"

// A boss, which blinks red when it is hit.
class BossSprite : public engine::Sprite {
public:
    static BossSprite* create(int bossId) { return engine::make<BossSprite>(bossId); }
    bool init(int bossId);

    void move(const BossData& boss) { setPosition(boss.position); }
    void damage();
    // It blinks and fades, but stays in its layer.
    void dead();
};
