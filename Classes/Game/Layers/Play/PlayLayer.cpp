/*
 * Carries out what the run asks to have shown, and passes ticks and button presses back to it
 * through the private virtual methods. Starting play turns on both the tick and the input, and
 * every end goes through endGame, which turns them off before reporting. The hero, the background
 * and the damage flash live in the world node, while the button and the curtain belong to the
 * layer itself. A point of the world must therefore be converted before the curtain can use it.
 */
#include "Classes/Game/Layers/Play/PlayLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/Background/BackGroundsLayer.h"
#include "Classes/Game/Layers/Play/DarkLayer.h"
#include "Classes/Game/Model/StageMetrics.h"
#include "Classes/Game/Sprites/ControllerSprite.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Loop/MainLoop.h"

using namespace engine;

void PlayLayer::addHero() {
    constexpr Point HeroStart{StageMetrics::HeroScreenX, 112};
    if (auto* sprite = world().addTagged(PlayerSprite::create(), Hero, HeroStart, Anchor::Bottom)) {
        sprite->setDelegate(this);
        sprite->setScale(PlayerSprite::PlayScale);
    }
}

void PlayLayer::addButton() {
    // Wider than the picture, because the player's eyes are on the hero.
    constexpr float ReachInButtonWidths = 0.65f;
    // A button 100 wide answers within 65 units of its centre, not just the 50 that its picture
    // covers. Until a button is added the radius is 0.
    buttonCentre = Widgets::mainButtonPosition();
    if (auto* button =
            addTagged(ControllerSprite::create("main_controller_jp.png"), ownTags.button, buttonCentre))
        buttonRadius = ReachInButtonWidths * button->size().width;
}

void PlayLayer::startGame() {
    switchScheduleUpdate(true);
    isInputEnabled = true;
    animatePlayer(PlayerAnimation::Walk);
}

void PlayLayer::stopPlay() {
    switchScheduleUpdate(false);
    isInputEnabled = false;
}

void PlayLayer::endGame(bool isCleared) {
    // Stops first, so that the run is already still when the scene hears of the end.
    stopPlay();
    reportEnd(isCleared);
}

void PlayLayer::switchScheduleUpdate(bool on) {
    constexpr float TickSeconds = 1.f / 90;
    // Stores the new state and compares the old one with it, so a repeated call changes nothing
    // and the tick is not scheduled twice.
    if (std::exchange(isUpdating, on) == on) return;
    if (on) {
        schedule(TickSeconds, [this](float dt) { update(dt); });
    } else {
        unschedule();
    }
}

void PlayLayer::pause() {
    Layer::pause();
    for (Node* each : children()) each->pause();
    // When the world is a separate node, its children are not the layer's own and need a loop of
    // their own. When it is the layer, the loop above has already paused them.
    if (worldNode != this) {
        for (Node* each : worldNode->children()) each->pause();
    }
}

void PlayLayer::resume() {
    // Undoes pause in the opposite order, with the layer itself last.
    if (worldNode != this) {
        for (Node* each : worldNode->children()) each->resume();
    }
    for (Node* each : children()) each->resume();
    Layer::resume();
}

Point PlayLayer::fromWorld(Point point) const {
    if (worldNode == this) return point;
    // With the world at (100, 50) and a scale of 0.5, the point (40, 60) becomes (120, 80). A
    // world that is the layer itself needs no conversion, as its points are already in the layer.
    return worldNode->position() + Point{point.x * worldNode->scaleX(), point.y * worldNode->scaleY()};
}

void PlayLayer::touchBegan(const Point& point) {
    if (mainLoop().isPaused() || !isInputEnabled || buttonCentre.distanceTo(point) > buttonRadius) return;
    // The button is inactive while it is held, and active again on release.
    activateButton(false);
    onButtonPressed();
}

void PlayLayer::touchEnded(const Point&) {
    // Tests neither the place nor isInputEnabled, so a finger that has slid off the button, or
    // lifts after play has stopped, still releases it.
    if (mainLoop().isPaused()) return;
    activateButton(true);
    onButtonReleased();
}

void PlayLayer::activateButton(bool isActive) {
    if (auto* button = child<ControllerSprite>(ownTags.button))
        isActive ? button->activate() : button->deactivate();
}

void PlayLayer::initBackGrounds(int backgroundType) {
    attachBackground(
        world().addTagged(BackGroundsLayer::create(backgroundType, World::window(world())), Background));
}

void PlayLayer::animatePlayer(PlayerAnimation animation) {
    // The hero is looked up by its tag at each call, so these methods do nothing when there is
    // none.
    if (auto* sprite = hero()) sprite->play(animation);
}

void PlayLayer::movePlayer(PlayerMovie movie) {
    if (auto* sprite = hero()) sprite->play(movie);
}

void PlayLayer::setPlayerPosition(const Point& position) {
    if (auto* sprite = hero()) sprite->setPosition(position);
}

void PlayLayer::setPlayerPositionX(float x) {
    if (auto* sprite = hero()) sprite->setX(x);
}

void PlayLayer::setPlayerPositionY(float y) {
    if (auto* sprite = hero()) sprite->setY(y);
}

void PlayLayer::boundPlayer() { CommonFunction::myEffectPlayWithFile("SE_Wall.mp3"); }

void PlayLayer::showDamageEffect(const Point& position) {
    // One flash at a time: another hit is not shown until this one has removed itself, 0.6 seconds
    // after it began.
    if (world().child(Damage)) return;
    Sprite* flash = world().addTagged(Sprite::create("main_effect_damage.png"), Damage, position);
    flash->run(sequence(scaleTo(0.1f, 1.2f), together(scaleTo(0.5f, 0.4f), fadeOut(0.5f)), removeSelf()));
}

void PlayLayer::killPlayer() {
    animatePlayer(PlayerAnimation::Die);
    endGame(false);
}

void PlayLayer::onReportStartEndingMovie() {
    SoundManager::getInstance()->pauseBgm();
    if (Node* button = child(ownTags.button)) button->setVisible(false);
}

void PlayLayer::showDarkLayer(const Point& position) {
    constexpr float ClosingSeconds = 1.5f;
    constexpr float LastRadius = 50;  // in the world's units, so that it closes on as much of it at any scale
    // The curtain covers the window in the layer's units, so both the spot and the last radius are
    // converted. At a world scale of 0.5 it closes to 25. This only starts the move, and
    // updateDarkLayer carries it on.
    addTagged(DarkLayer::create({{}, windowSize()}, fromWorld(position)), ownTags.curtain)
        ->scaleTo(ClosingSeconds, LastRadius * worldNode->scaleY());
    CommonFunction::myEffectPlayWithFile("SE_CloseCurtain.mp3");
}

void PlayLayer::updateDarkLayer(float dt) {
    auto* curtain = child<DarkLayer>(ownTags.curtain);
    // Does nothing before the curtain exists. Since updateScale is true only on the call that
    // arrives, one closing is reported once.
    if (curtain && curtain->updateScale(dt)) onCurtainClosed();
}
