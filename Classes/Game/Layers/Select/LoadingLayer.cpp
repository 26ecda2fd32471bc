/*
 * Shows a percentage that climbs on a timer and then swaps it for a start button. Initialisation
 * lays out the parts, with the button hidden, and draws the stalls; the timer starts once the
 * entry has finished and ticks until the count reaches 100. The last tick stops the timer and,
 * after a short wait, the button comes up. Touching it tells the delegate and then closes the
 * overlay.
 */
#include "Classes/Game/Layers/Select/LoadingLayer.h"

#include <algorithm>

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/Game/Layers/Play/HelpLayer.h"
#include "Classes/Game/Sprites/Select/StageCaption.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Log.h"
#include "Engine/Widgets/Label.h"

using namespace engine;

bool LoadingLayer::initWithDelegate(LoadingDelegate* newDelegate, int stage) {
    if (!ModalLayer::init()) return false;
    delegate = newDelegate;
    helpSheet = SpriteSheet::readAhead(HelpLayer::SheetName);
    setBG();
    setParts(stage);
    setDelayTimes();
    return true;
}

void LoadingLayer::setParts(int stage) {
    constexpr const char* LoadingFrames = "loading_text_jp_%d.png";
    // With a width of 960 outside the iPad, the parts are centred on (960 - 310) / 2 = 325.
    const float adBandWidth = platform() == Platform::IPad ? 155 : 310;  // kept free at the right
    const float x = (size().width - adBandWidth) / 2;
    const float height = size().height;

    addStartMenu();
    addTagged(Label::create(percentageText(), MainFont), Percentage, {x, 0.5f * height})->setScale(0.5f);
    addTagged(Sprite::create(format(LoadingFrames, 1)), LoadingText, {x, 0.6f * height}, Anchor::Bottom)
        ->run(forever(CommonFunction::createAnimate(LoadingFrames, 1, 4, 0.5f)));
    StageCaption{StageWord, StageNumber}.addTo(*this, stage, {x, 0.8f * height});
}

void LoadingLayer::addStartMenu() {
    constexpr const char* Frame = "loading_start_jp.png";
    constexpr Color DisabledTint{51, 51, 51};

    MenuItem* start =
        MenuItem::create(Sprite::create(Frame), Widgets::tintedSprite(Frame, Gray),
                         Widgets::tintedSprite(Frame, DisabledTint), [this](MenuItem*) { startTouched(); });
    start->setPosition(Widgets::mainButtonPosition());
    Menu* menu = addTagged(Menu::create({start}), StartMenu);
    // Disabled as well as hidden until endUpdateProgress, so that no touch starts the stage early.
    menu->setVisible(false);
    menu->setEnabled(false);
}

void LoadingLayer::setDelayTimes() {
    struct Stall {
        int fromPercent, belowPercent;
        double shortestSeconds;
        int lengths;  // to choose from, LengthStep apart
    };
    constexpr Stall Stalls[] = {{45, 55, 0.4, 5}, {70, 80, 0.35, 3}, {90, 97, 0.5, 5}};
    constexpr double LengthStep = 0.05;

    // The ranges don't overlap, so each row gets its own key in the map. If the first row draws 50
    // and then 2, the count holds at 50 for 0.4 + 0.05 * 2 = 0.5 seconds.
    for (const Stall& stall : Stalls) {
        const int percent = CommonFunction::getRandomInt(stall.fromPercent, stall.belowPercent);
        delayTimes[percent] =
            float(stall.shortestSeconds + LengthStep * CommonFunction::getRandomInt(0, stall.lengths));
    }
}

void LoadingLayer::onEnter() { NativeInterface::showIconAd(AdLayout::Loading); }

void LoadingLayer::onEntryFinished() {
    schedule(1.f / 90, [this](float dt) { updateProgress(dt); });
}

// Needed when the overlay leaves before the count is complete, as endUpdateProgress has not put
// the default layout back then.
void LoadingLayer::onExit() { NativeInterface::showIconAd(AdLayout::Default); }

std::string LoadingLayer::percentageText() const { return format("%d %%", int(progress)); }

void LoadingLayer::updateProgress(float dt) {
    constexpr float PercentPerSecond = 25;
    constexpr float Complete = 100;

    Label* percentage = child<Label>(Percentage);
    if (!percentage) return;
    // A stall that is due uses up the whole tick, and the early return keeps the count where it
    // is. Its time ends below zero, which marks it as spent, so later ticks pass over it.
    for (auto& [percent, secondsLeft] : delayTimes) {
        if (percent <= progress && secondsLeft >= 0) {
            secondsLeft -= dt;
            return;
        }
    }
    // Without stalls the climb takes 100 / 25 = 4 seconds. The cap keeps a long tick from showing
    // more than 100.
    progress = std::min(progress + PercentPerSecond * dt, Complete);
    percentage->setText(percentageText());
    if (progress < Complete) return;
    // Stopped before the wait, or the ticks that follow would each queue another ending.
    unschedule();
    run(sequence(wait(0.25f), call([this] { endUpdateProgress(); })));
}

void LoadingLayer::endUpdateProgress() {
    if (Menu* menu = child<Menu>(StartMenu)) {
        menu->setVisible(true);
        menu->setEnabled(true);
    }
    if (Node* loading = child<Sprite>(LoadingText)) loading->stopActions();
    for (Tag part : {LoadingText, Percentage, StageWord, StageNumber}) {
        if (Node* shown = child(part)) shown->setVisible(false);
    }
    NativeInterface::showIconAd(AdLayout::Default);
}

bool LoadingLayer::onTouchBegan(const Touch& touch) {
    LOG_DEBUG("LoadingLayer::%s", __func__);
    return ModalLayer::onTouchBegan(touch);
}

void LoadingLayer::startTouched() {
    Widgets::ringEnter();
    if (delegate) delegate->startGame();
    menuCloseCallBack();
}
