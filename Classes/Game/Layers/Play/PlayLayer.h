#pragma once

#include "Classes/Game/Layers/Play/InputLayer.h"
#include "Classes/Game/Layers/Play/World.h"
#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Classes/Game/Manager/PlayDelegate.h"
#include "Classes/Game/Sprites/PlayerSprite.h"

// What the play layers of a stage and of a battle share: the background, the hero, the control button and the
// curtain, and the tick of the run that tells them what to show.
class PlayLayer : public engine::Layer,
                  public InputLayerDelegate,
                  public virtual PlayDelegate,
                  public PlayerDelegate {
public:
    // The children of a stage's play layer, which is its world; each tag is also the z-order. A battle's
    // world is its field, and its layer numbers its own children itself.
    enum GameLayerTags {
        Background = World::Background,
        Objects = World::Objects,
        Hero = World::Hero,
        PipeFronts,
        Damage = World::Damage,
        Curtain,
        SwitchText,
        Button
    };
    struct OwnTags {
        int curtain;
        int button;
    };

    virtual void startGame();
    // Freezes the run and the direct children. The objects' own animations go on.
    void pause() override;
    void resume() override;

    void touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point&) override {}
    void touchEnded(const engine::Point& point) override;

    void initBackGrounds(int backgroundType) override;
    void animatePlayer(PlayerAnimation animation) override;
    void movePlayer(PlayerMovie movie) override;
    void setPlayerPosition(const engine::Point& position) override;
    void setPlayerPositionX(float x) override;
    void setPlayerPositionY(float y) override;
    void boundPlayer() override;
    void showDamageEffect(const engine::Point& position) override;
    void killPlayer() override;
    void reachPlayerGoal() override { endGame(true); }
    void onReportStartEndingMovie() override;
    void showDarkLayer(const engine::Point& position) override;
    void updateDarkLayer(float dt) override;

protected:
    explicit PlayLayer(OwnTags tags) : ownTags(tags) {}

    // The first and the last of the children that the layer makes for itself.
    void addHero();
    void addButton();
    PlayerSprite* hero() const { return world().child<PlayerSprite>(Hero); }
    // No more ticks, and no more presses.
    void stopPlay();

    // Where the background, the objects, the hero and the damage effect are shown, in the run's own
    // coordinates: the layer itself, or a node in it that maps them onto the window.
    engine::Node& world() const { return *worldNode; }
    void setWorld(engine::Node* node) { worldNode = node; }

private:
    // The ways to the run, and to the scene.
    virtual void attachBackground(DMBackDelegate* background) = 0;
    virtual void update(float dt) = 0;
    virtual void onButtonPressed() = 0;
    virtual void onButtonReleased() = 0;
    virtual void onCurtainClosed() = 0;
    virtual void reportEnd(bool isCleared) = 0;

    void endGame(bool isCleared);
    void switchScheduleUpdate(bool on);
    void activateButton(bool isActive);

    // Where a point of the world is in the layer.
    engine::Point fromWorld(engine::Point point) const;

    const OwnTags ownTags;
    engine::Node* worldNode = this;
    engine::Point buttonCentre;
    float buttonRadius = 0;
    bool isInputEnabled = false;
    bool isUpdating = false;
};
