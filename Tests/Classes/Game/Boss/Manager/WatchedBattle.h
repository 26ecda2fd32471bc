#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Device.h"
#include "Tools/Replay/BossReplay.h"

// A battle at width 480 whose object layer notes the events of the fight and counts the views.
class WatchedBattle : BMObjectsDelegate {
public:
    explicit WatchedBattle(int bossId) {
        engine::device.windowSize.width = 480;
        replay.emplace(bossId, static_cast<BMObjectsDelegate*>(this));
    }

    BossManager& manager() { return replay->run(); }
    BattleData& data() { return *manager().getObjects(); }
    BossData& boss() { return data().bossData; }
    PlayerData& hero() { return *manager().getPlayer(); }

    // Returns the seconds that it took.
    float runUntil(auto isDone) {
        constexpr int Patience = 5000;
        int updates = 0;
        for (; !isDone() && updates < Patience; ++updates) manager().update(Replay::StepTime);
        EXPECT_LT(updates, Patience);
        return updates * Replay::StepTime;
    }
    float runUntilEvent(const std::string& event) {
        const auto seen = std::ranges::count(events, event);
        return runUntil([&] { return std::ranges::count(events, event) > seen; });
    }
    // Where nothing reaches him.
    void shelterHero() {
        hero().positionY = 1000;
        hero().gravity = hero().accelerationY = 0;
    }

    std::vector<std::string> events;
    int blockViews = 0;
    int gateViews = 0;

private:
    void note(const char* event) { events.push_back(event); }

    void setObject(const BossData&) override { note("boss"); }
    void setObject(const AttackData&) override { note("attack"); }
    void removeObject(const AttackData&) override { note("attack gone"); }
    void setObject(const BlockData&) override { ++blockViews; }
    void removeObject(const BlockData&) override { --blockViews; }
    void setObject(const GateData&) override { ++gateViews; }
    void removeObject(const GateData&) override { --gateViews; }
    void hurtBoss(const BossData&) override { note("hurt"); }
    void killBoss(const BossData&) override { note("beaten"); }
    void showAttack(const AttackData&) override { note("appear"); }
    void killAttack(const AttackData&) override { note("crash"); }
    void closeGate(const GateData&) override { note("close"); }
    void ringFireSound() override { note("fire"); }
    void ringAttackFireSound() override { note("launch"); }
    void ringAttackCircleSound() override { note("turn"); }
    void ringJumpSound() override { note("hop"); }

    void removeObject(const BossData&) override {}
    void scrollObjects(float) override {}
    void moveBoss(const BossData&) override {}
    void moveAttack(const AttackData&) override {}
    void showJumpEffect(const engine::Point&) override {}
    void showFlyEffect(const engine::Point&, bool) override {}
    void showFogEffect(const engine::Point&) override {}
    void onReportObjectsCollision(const engine::Rect&) override {}

    std::optional<BossReplay> replay;
};
