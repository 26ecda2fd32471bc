/*
 * Offers two choices over a paused game, each of which tells the delegate and then closes the
 * layer. The icon ad changes to the pause layout on entry and back to the default on exit.
 */
#include "Classes/Game/Layers/Play/PauseLayer.h"

#include "Classes/App/NativeInterface.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Log.h"

using namespace engine;

bool PauseLayer::initWithDelegate(PauseDelegate* opener) {
    if (!ModalLayer::init()) return false;
    delegate = opener;
    setBG();
    setWindow();
    if (NativeInterface::getNeedToDisplayAd()) setNativeAdFrame();
    return true;
}

// Takes the touch but does not close, unlike the help: only the buttons do that.
bool PauseLayer::onTouchBegan(const Touch&) {
    LOG_DEBUG("PauseLayer::%s", __func__);
    return true;
}

void PauseLayer::onEnter() { NativeInterface::showIconAd(AdLayout::Pause); }

void PauseLayer::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

void PauseLayer::setWindow() {
    addTagged(Widgets::choiceMenu({"pause_btn_game.png", [this] { restartTouched(); }},
                                  {"pause_btn_title.png", [this] { titleTouched(); }}),
              Buttons);
    const Point below = Widgets::choiceCentre();
    // Halfway between the buttons' centre and the window's top: 200 and 600 give 400.
    addTagged(Sprite::create("pause_text.png"), Caption, {below.x, (below.y + windowSize().height) / 2});
}

void PauseLayer::setNativeAdFrame() {
    addTagged(Widgets::nativeAdFrame("pause_nativead_frame.png", "main_char_jump_1.png", AdHero), AdFrame);
}

void PauseLayer::restartTouched() {
    // The delegate may be null, and then the button only closes the layer.
    if (delegate) delegate->restartTouched();
    menuCloseCallBack();
}

void PauseLayer::titleTouched() {
    if (delegate) delegate->titleTouched();
    menuCloseCallBack();
}
