#pragma once

#include <gmock/gmock.h>

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Tools/Replay/BossReplay.h"

// A battle on a field 480 wide that stands in for its three views: it notes the events of the fight, the
// sounds that it asks for and when, every report of the latest update in order, and counts the views.
class WatchedBattle : BMDelegate, BMObjectsDelegate, DMBackDelegate {
public:
    explicit WatchedBattle(int bossId) {
        constexpr float FieldWidth = 480;
        replay.emplace(bossId, static_cast<BMObjectsDelegate*>(this), FieldWidth);
        manager().setDelegate(this);
        manager().setBackDelegate(this);
        lastUpdate.clear();
    }

    BossManager& manager() { return replay->run(); }
    BattleData& data() { return *manager().getObjects(); }
    BossData& boss() { return data().bossData; }
    PlayerData& hero() { return *manager().getPlayer(); }

    void update() {
        lastUpdate.clear();
        manager().update(Replay::StepTime);
        clock += Replay::StepTime;
    }
    // Returns the seconds that it took.
    float runUntil(auto isDone) {
        constexpr int Patience = 5000;
        int updates = 0;
        for (; !isDone() && updates < Patience; ++updates) update();
        EXPECT_LT(updates, Patience);
        return updates * Replay::StepTime;
    }
    float runUntilEvent(const std::string& event) {
        const auto seen = std::ranges::count(events, event);
        return runUntil([&] { return std::ranges::count(events, event) > seen; });
    }
    // Plays on with the hero out of reach, closing the gate that each of Frappi's fireballs meets next, as
    // he would by landing on it.
    float runSheltered(auto isDone) {
        shelterHero();
        return runUntil([&] {
            closeTheGateAhead();
            return isDone();
        });
    }
    // Where nothing reaches him.
    void shelterHero() {
        hero().positionY = 1000;
        hero().gravity = hero().accelerationY = 0;
    }

    struct Sound {
        std::string name;
        float seconds;  // since the battle was placed
    };

    // What happened in the fight so far, but its moves; lastUpdate has all that the latest update reported.
    std::vector<std::string> events;
    std::vector<Sound> sounds;
    std::vector<std::string> lastUpdate;
    int blockViews = 0;
    int gateViews = 0;

private:
    // Closes the gate at the top of a coming fireball's lane, in the first column at least that far ahead.
    void closeTheGateAhead() {
        constexpr float Ahead = 60;        // from the fireball's middle to the column's left end
        constexpr int LaneToGateTop = 20;  // from the middle of a lane to the gate above it
        const AttackData* fireball = firstRecord(data().attacks);
        if (!fireball || fireball->velocity.x >= 0) return;
        for (auto column = data().gates.rbegin(); column != data().gates.rend(); ++column) {
            if (column->first > fireball->position.x - Ahead) continue;
            const auto gate = column->second.find(static_cast<int>(fireball->position.y) + LaneToGateTop);
            if (gate != column->second.end()) gate->second.isClosed = true;
            return;
        }
    }
    void note(const char* event) {
        events.push_back(event);
        report(event);
    }
    void report(const char* report) { lastUpdate.push_back(report); }
    void hear(const char* sound) {
        sounds.push_back({sound, clock});
        note(sound);
    }

    // The object layer.
    void setObject(const BossData&) override { note("boss"); }
    void setObject(const AttackData&) override { note("attack"); }
    void removeObject(const AttackData&) override { note("attack gone"); }
    void setObject(const BlockData&) override {
        ++blockViews;
        report("block");
    }
    void removeObject(const BlockData&) override {
        --blockViews;
        report("block gone");
    }
    void setObject(const GateData&) override {
        ++gateViews;
        report("gate");
    }
    void removeObject(const GateData&) override {
        --gateViews;
        report("gate gone");
    }
    void hurtBoss(const BossData&) override { note("hurt"); }
    void killBoss(const BossData&) override { note("beaten"); }
    void showAttack(const AttackData&) override { note("appear"); }
    void killAttack(const AttackData&) override { note("crash"); }
    void closeGate(const GateData&) override { note("close"); }
    void ringFireSound() override { hear("fire"); }
    void ringAttackFireSound() override { hear("launch"); }
    void ringAttackCircleSound() override { hear("turn"); }
    void ringJumpSound() override { hear("hop"); }
    void scrollObjects(float) override { report("scroll"); }
    void moveBoss(const BossData&) override { report("move boss"); }
    void moveAttack(const AttackData&) override { report("move attack"); }

    void removeObject(const BossData&) override {}
    void showJumpEffect(const engine::Point&) override {}
    void showFlyEffect(const engine::Point&, bool) override {}
    void showFogEffect(const engine::Point&) override {}
    void onReportObjectsCollision(const engine::Rect&) override {}

    // The play layer.
    void incrementProgress() override { report("progress"); }
    void animatePlayer(PlayerAnimation) override { report("animate"); }
    void setPlayerPositionY(float) override { report("hero y"); }
    void showDamageEffect(const engine::Point&) override { report("damage"); }
    void killPlayer() override { report("kill"); }
    void boundPlayer() override { report("bound"); }
    void onReportStartEndingMovie() override { report("ending"); }
    void showDarkLayer(const engine::Point&) override { report("curtain"); }
    void updateDarkLayer(float) override { report("darken"); }
    void movePlayer(PlayerMovie) override { report("pose"); }
    void reachPlayerGoal() override { report("won"); }
    void initBackGrounds(int) override {}
    void setPlayerPosition(const engine::Point&) override {}
    void setPlayerPositionX(float) override {}

    // The background.
    void update(float, float) override { report("background"); }
    void setNextLayer(int) override {}
    void moveLayers(float) override {}
    void ringThunder() override {}

    std::optional<BossReplay> replay;
    float clock = 0;
};

inline void PrintTo(const WatchedBattle::Sound& sound, std::ostream* out) {
    *out << sound.name << " at " << sound.seconds << " s";
}

// Within half an update of the time.
MATCHER_P(IsHeardAs, expected, "") {
    return arg.name == expected.name && std::abs(arg.seconds - expected.seconds) < Replay::StepTime / 2;
}
