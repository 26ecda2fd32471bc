#pragma once

#include "Classes/Game/Layers/ModalLayer.h"

class PauseDelegate {
public:
    // The player wants to play on.
    virtual void restartTouched() {}
    virtual void titleTouched() {}

protected:
    ~PauseDelegate() = default;
};

// Stands over a paused stage or battle. Either button reports its choice and closes it.
class PauseLayer : public ModalLayer {
public:
    static PauseLayer* createWithDelegate(PauseDelegate* delegate) {
        return engine::makeWith(&PauseLayer::initWithDelegate, delegate);
    }
    bool initWithDelegate(PauseDelegate* opener);

    void restartTouched();
    void titleTouched();
    bool onTouchBegan(const engine::Touch&) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum Tag { Veil = 1, Caption, Buttons, AdFrame, AdHero };

    void setBG() { addVeil(Veil); }
    void setWindow();
    void setNativeAdFrame();

    PauseDelegate* delegate = nullptr;
};
