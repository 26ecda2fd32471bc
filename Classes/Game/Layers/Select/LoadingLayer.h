#pragma once

#include <map>

#include "Classes/Game/Layers/ModalLayer.h"
#include "Classes/Game/Layers/Select/LoadingDelegate.h"
#include "Engine/Render/SpriteSheet.h"

// Covers the map once a stage is chosen. A percentage climbs, as a timed show that loads nothing, and
// then gives way to the start button.
class LoadingLayer : public ModalLayer {
public:
    // The select sheet must be loaded.
    static LoadingLayer* createWithDelegate(LoadingDelegate* delegate, int stage) {
        return engine::makeWith(&LoadingLayer::initWithDelegate, delegate, stage);
    }
    bool initWithDelegate(LoadingDelegate* newDelegate, int stage);

    void startTouched();
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;

private:
    enum Tag { Veil, StartMenu, StageWord, StageNumber, LoadingText, Percentage };

    void setBG() { addVeil(Veil); }
    void setParts(int stage);
    void addStartMenu();
    void setDelayTimes();

    std::string percentageText() const;
    void updateProgress(float dt);
    void endUpdateProgress();

    engine::SpriteSheet sheet{"loading_gameimage.plist"};
    // The stage's help, read while the overlay shows, so that its Start brings the stage on without a stall.
    std::shared_ptr<const void> helpSheet;
    LoadingDelegate* delegate = nullptr;
    std::map<int, float> delayTimes;  // the percentage at which a stall begins, and its seconds left
    float progress = 0;
};
