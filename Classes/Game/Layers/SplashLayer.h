#pragma once

#include "Classes/Game/Layers/ModalLayer.h"
#include "Classes/Game/Layers/SplashDelegate.h"

// Dims the result screen while the Java side shows a splash advertisement, and offers a way to close it.
class SplashLayer : public ModalLayer {
public:
    static SplashLayer* createWithDelegate(SplashDelegate* delegate) {
        return engine::makeWith(&SplashLayer::initWithDelegate, delegate);
    }
    bool initWithDelegate(SplashDelegate* newDelegate);

    void closeTouched();
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnter() override;

private:
    enum Tag { Veil = 1, CloseMenu };

    void addCloseMenu();

    SplashDelegate* delegate = nullptr;
};
