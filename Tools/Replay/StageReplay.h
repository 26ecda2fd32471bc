#pragma once

#include "Classes/Game/Manager/DataManager.h"
#include "Tools/Replay/UnseenPlayLayer.h"

// Replays a stage in a window of engine::windowSize(). A copy plays on by itself from the same tick,
// which is how a search tries several touches.
class StageReplay : public UnseenPlayLayer<DMDelegate> {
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

    void reachPlayerGoal() override { finish(Outcome::Cleared); }
    void reachPlayerBoss() override { finish(Outcome::Door); }

    // What is only for show.
    void setBossSkin(bool) override {}
    void updatePercentage(float) override {}
    void showSwitchText(ActionType) override {}
    void ringBestRecordSoundEffect() override {}

    engine::Ref<DataManager> manager;
};
