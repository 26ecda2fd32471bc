#pragma once

#include "Classes/Game/Layers/Play/HelpLayer.h"

// Shows how a boss is beaten, over the undimmed arena.
class BossHelpLayer : public HelpLayer {
public:
    static BossHelpLayer* create(int bossId) { return engine::make<BossHelpLayer>(bossId); }
    bool init(int bossId);

private:
    void setHelpSprite() override {}
    void setHelpSprite(int bossId);
};
