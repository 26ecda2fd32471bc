#pragma once

#include "Classes/Game/Model/EnemyRecords.h"
#include "Engine/Scene/Sprite.h"

// A missile, which is heard as it sets off.
class MissileSprite : public engine::Sprite {
public:
    static MissileSprite* create(bool bossSkin) { return engine::make<MissileSprite>(bossSkin); }
    bool init(bool bossSkin);

    void move(const MissileData& missile);

private:
    bool hasMoved = false;
    bool isBossSkin = false;
};
