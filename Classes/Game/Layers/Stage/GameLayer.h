#pragma once

#include "Classes/Game/Layers/Play/PlayLayer.h"
#include "Classes/Game/Layers/Stage/GameLayerDelegate.h"
#include "Classes/Game/Manager/DataManager.h"

// The play layer of a stage. It owns the stage run, and shows what that reports.
class GameLayer : public PlayLayer, public DMDelegate {
public:
    static GameLayer* create(_GameMode mode, int stageId, GameLayerDelegate* delegate) {
        return engine::make<GameLayer>(mode, stageId, delegate);
    }
    GameLayer() : PlayLayer({Curtain, Button}) {}
    bool init(_GameMode mode, int stageId, GameLayerDelegate* scene);

    DataManager* getManager() const { return manager; }
    void startGame() override;

    void setBossSkin(bool on) override;
    void reachPlayerBoss() override;
    void updatePercentage(float percent) override;
    void showSwitchText(ActionType actionType) override;
    void ringBestRecordSoundEffect() override;
    void onReportStartEndingMovie() override;

    void reportSwitchingMovieAnimationDone(SwitchingMovieStatus step) override;
    void reportEndingMovieAnimationDone(EndingMovieStatus step) override;

private:
    void initManager(DMObjectsDelegate* objects);

    void attachBackground(DMBackDelegate* background) override { manager->setBackDelegate(background); }
    void update(float dt) override { manager->update(dt); }
    void onButtonPressed() override { manager->touchBegan(); }
    void onButtonReleased() override { manager->touchEnded(); }
    void onCurtainClosed() override { manager->updateEndingStatus(EndingMovieStatus::Darkening); }
    void reportEnd(bool isCleared) override;

    GameLayerDelegate* delegate = nullptr;
    engine::Ref<DataManager> manager;
};
