#pragma once

#include "Classes/Game/Manager/DataManager.h"
#include "Tools/Replay/Replay.h"

// Replays a stage in a window of engine::windowSize(). A copy plays on by itself from the same tick,
// which is how a search tries several touches.
class StageReplay : public Replay, protected DMDelegate {
public:
    explicit StageReplay(ObjectsData stage, DMObjectsDelegate* objects = nullptr);
    StageReplay(const StageReplay& other);
    StageReplay& operator=(const StageReplay&) = delete;

    DataManager& run() const { return *manager; }

    void touch(bool isDown) override;
    const PlayerData& hero() const override { return *manager->getPlayer(); }

protected:
    bool isTouchEnabled() const override { return manager->getIsTouchEnabled(); }
    void update() override;

private:
    void finishMovie(PlayerMovie movie);

    void movePlayer(PlayerMovie movie) override { runningMovie = movie; }
    void showDarkLayer(const engine::Point&) override { isCurtainClosing = true; }
    void killPlayer() override { finish(Outcome::Killed); }
    void reachPlayerGoal() override { finish(Outcome::Cleared); }
    void reachPlayerBoss() override { finish(Outcome::Door); }

    // What is only for show.
    void initBackGrounds(int) override {}
    void setBossSkin(bool) override {}
    void animatePlayer(PlayerAnimation) override {}
    void setPlayerPosition(const engine::Point&) override {}
    void setPlayerPositionX(float) override {}
    void setPlayerPositionY(float) override {}
    void boundPlayer() override {}
    void updatePercentage(float) override {}
    void showSwitchText(ActionType) override {}
    void showDamageEffect(const engine::Point&) override {}
    void ringBestRecordSoundEffect() override {}
    void onReportStartEndingMovie() override {}
    void updateDarkLayer(float) override {}

    engine::Ref<DataManager> manager;
    std::optional<PlayerMovie> runningMovie;
    bool isCurtainClosing = false;
};
