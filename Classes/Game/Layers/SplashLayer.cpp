/*
 * Builds a modal veil with a close button, switches the icon ad to the splash layout on entry, and
 * on a touch of the button tells the delegate before closing itself.
 */
#include "Classes/Game/Layers/SplashLayer.h"

#include "Classes/App/NativeInterface.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Log.h"

using namespace engine;

bool SplashLayer::initWithDelegate(SplashDelegate* newDelegate) {
    if (!ModalLayer::init()) return false;
    delegate = newDelegate;
    addVeil(Veil);
    addCloseMenu();
    return true;
}

void SplashLayer::addCloseMenu() {
    constexpr float Inset = 0.55f;  // of the button's size, from the corner to its centre

    MenuItem* close =
        Widgets::button(Sprite::createFromFile("ad_close_button.png"), {}, [this] { closeTouched(); });
    const auto [width, height] = close->size();
    // A button 100 units square has its centre 55 from the left and top edges, which leaves a
    // margin of 5 around its corner.
    addTagged(Menu::create({close}), CloseMenu, {Inset * width, size().height - Inset * height});
}

void SplashLayer::onEnter() { NativeInterface::showIconAd(AdLayout::Splash); }

bool SplashLayer::onTouchBegan(const Touch& touch) {
    LOG_DEBUG("SplashLayer::%s", __func__);
    return ModalLayer::onTouchBegan(touch);
}

void SplashLayer::closeTouched() {
    if (delegate) delegate->splashCloseTouched();
    menuCloseCallBack();
}
