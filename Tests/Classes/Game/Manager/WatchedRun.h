/*
 * Joins a StageReplay with the recorder of its object calls and adds notes of the hero's and the
 * background's, so that a test can play a stage and then ask what its views were told.
 */
#pragma once

#include "Tests/Classes/Game/Manager/ObjectsRecorder.h"
#include "Tools/Fixtures/StageBuilder.h"
#include "Tools/Replay/StageReplay.h"

// A replay that notes what its views are told from the first update on.
class WatchedRun : private ObjectsRecorder, private DMBackDelegate, public StageReplay {
public:
    // ObjectsRecorder precedes StageReplay in the list of bases, so it is ready when the replay's
    // constructor puts up the first objects. The overrides below take effect once that constructor
    // has finished.
    explicit WatchedRun(ObjectsData stage) : StageReplay(std::move(stage), this) {
        run().setBackDelegate(this);
    }

    // The live set, not a copy. A record written into it has no view, so the recorder fails if the
    // game later takes it off.
    ObjectsData& onScreen() { return *run().getActiveObjects(); }
    void playTo(float x) {
        playUntil({}, [&] { return hero().positionX >= x; });
    }
    void playTicks(int count) {
        while (count-- > 0) playTick();
    }
    // Press and release both fall between two updates.
    void tap() {
        touch(true);
        touch(false);
    }

    using ObjectsRecorder::marked;
    using ObjectsRecorder::reports;
    using ObjectsRecorder::views;
    std::vector<PlayerAnimation> animations;
    std::vector<ActionType> switchTexts;
    std::vector<int> nextBackgrounds;
    float percentage = 0;

private:
    void animatePlayer(PlayerAnimation animation) override { animations.push_back(animation); }
    void showSwitchText(ActionType action) override { switchTexts.push_back(action); }
    void updatePercentage(float percent) override { percentage = percent; }
    void boundPlayer() override { ++reports["boundPlayer"]; }
    void showDamageEffect(const engine::Point&) override { ++reports["showDamageEffect"]; }
    void ringBestRecordSoundEffect() override { ++reports["ringBestRecord"]; }

    void update(float, float) override {}
    void setNextLayer(int background) override { nextBackgrounds.push_back(background); }
    void moveLayers(float) override {}
    void ringThunder() override { ++reports["ringThunder"]; }
};
