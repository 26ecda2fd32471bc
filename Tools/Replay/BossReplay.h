#pragma once

#include "Classes/Game/Boss/Manager/BossManager.h"
#include "Tools/Replay/UnseenPlayLayer.h"

// Replays a boss battle as a window of engine::windowSize() plays it, on the field of every window unless
// another width is given. The third boss draws its lanes from engine::Random.
class BossReplay : public UnseenPlayLayer<BMDelegate> {
public:
    explicit BossReplay(int bossId, BMObjectsDelegate* objects = nullptr,
                        float fieldWidth = BattleMetrics::FieldWidth);
    BossReplay(const BossReplay&) = delete;
    BossReplay& operator=(const BossReplay&) = delete;

    BossManager& run() const { return *manager; }

    void touch(bool isDown) override { return isDown ? manager->touchBegan() : manager->touchEnded(); }
    const PlayerData& hero() const override { return *manager->getPlayer(); }

protected:
    bool isTouchEnabled() const override { return manager->getIsTouchEnabled(); }
    void update() override;

private:
    void reachPlayerGoal() override { finish(Outcome::Won); }
    void incrementProgress() override {}

    engine::Ref<BossManager> manager;
};
