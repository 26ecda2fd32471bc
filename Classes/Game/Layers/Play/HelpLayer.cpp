/*
 * Covers the screen with the help until a touch, which starts a short fade; the game starts only
 * when that has ended.
 */
#include "Classes/Game/Layers/Play/HelpLayer.h"

#include "Classes/App/NativeInterface.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Actions/Actions.h"

using namespace engine;

bool HelpLayer::init() {
    if (!ModalLayer::init()) return false;
    setBG();
    // Virtual, and called from init because a constructor would not reach a subclass's override.
    setHelpSprite();
    return true;
}

bool HelpLayer::onTouchBegan(const Touch&) {
    run(sequence(fadeOut(0.1f), call([this] { finish(); })));
    return true;
}

void HelpLayer::setHelpSprite() {
    addPanel("help_help_jp.png");
    addTagged(Sprite::create("help_start_jp.png"), Start, Widgets::mainButtonPosition());
}

Sprite* HelpLayer::addPanel(const std::string& frameName) {
    return addTagged(Sprite::create(frameName), Panel, {10, windowSize().height - 15}, Anchor::TopLeft);
}

void HelpLayer::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

void HelpLayer::finish() {
    // Tell the delegate first: closing takes this layer out of its parent.
    if (delegate) delegate->startGame();
    menuCloseCallBack();
}
