#pragma once

#include "Classes/Game/Manager/PlayerCodes.h"
#include "Classes/Game/Sprites/PlayerDelegate.h"
#include "Engine/Scene/Sprite.h"

// The hero's figure, with his sounds. Every request replaces whatever he was doing.
class PlayerSprite : public engine::Sprite {
public:
    // His size in a stage or a battle.
    static constexpr float PlayScale = 0.8f;

    static PlayerSprite* create() { return engine::make<PlayerSprite>(); }
    bool init();

    PlayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(PlayerDelegate* value) { delegate = value; }
    // In a boss's castle his jump and the pipes sound different.
    bool getIsBoss() const { return isBoss; }
    void setIsBoss(bool value) { isBoss = value; }

    // Calls the operation of that name.
    void play(PlayerAnimation animation);
    void play(PlayerMovie movie);

    void walk();
    void jump();
    void drop();
    void fly();
    void fall();
    void enter();
    void die();
    void goal();
    void stay();

    // Onto the entry pipe, down into it, and up out of the exit pipe.
    void movieJump();
    void movieDescend();
    void movieAscend();
    // Up to the princess, a wait, and the pose.
    void movieWalk();
    void movieStay();
    void movieGoal();

private:
    void holdFrame(const char* pattern, int number);
    void strikeGoalPose();
    void ringPipe() const;
    engine::Script report(SwitchingMovieStatus step);

    PlayerDelegate* delegate = nullptr;
    bool isBoss = false;
};
