/*
 * Plays the hero's frames, motions and sounds for both the game and its movies. Most requests stop
 * the running actions, then hold one frame or start an animation, so a motion must be run after
 * the pose is set. The movies move him by fixed offsets from where he stands, so he must be placed
 * beforehand. Steps that others wait for go to the delegate, which must stay alive while it is
 * set.
 */
#include "Classes/Game/Sprites/PlayerSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Engine/Core/Format.h"

using namespace engine;

namespace {

constexpr const char* WalkFrames = "main_char_walk_%d.png";
constexpr const char* FlyFrames = "main_char_fly_%d.png";
constexpr float FrameSeconds = 0.1f;

// Shared by the descent and the ascent, so both cover the same distance at the same speed.
constexpr float PipeDepth = 24;
constexpr float PipeSeconds = 0.75f;
constexpr float SecondsOnPipe = 0.4f;

}  // namespace

bool PlayerSprite::init() { return initWithFrameName(format(WalkFrames, 1)); }

void PlayerSprite::play(PlayerAnimation animation) {
    switch (animation) {
        case PlayerAnimation::Walk: return walk();
        case PlayerAnimation::Jump: return jump();
        case PlayerAnimation::Drop: return drop();
        case PlayerAnimation::Fly: return fly();
        case PlayerAnimation::Fall: return fall();
        case PlayerAnimation::Enter: return enter();
        case PlayerAnimation::Die: return die();
        case PlayerAnimation::Goal: return goal();
        case PlayerAnimation::Stay: return stay();
    }
}

void PlayerSprite::play(PlayerMovie movie) {
    switch (movie) {
        case PlayerMovie::Jump: return movieJump();
        case PlayerMovie::Descend: return movieDescend();
        case PlayerMovie::Ascend: return movieAscend();
        case PlayerMovie::Walk: return movieWalk();
        case PlayerMovie::Stay: return movieStay();
        case PlayerMovie::Goal: return movieGoal();
    }
}

void PlayerSprite::walk() {
    const auto ringFootstep = [] { CommonFunction::myEffectPlayWithFile("SE_Walk.mp3"); };
    stopActions();
    run(forever(CommonFunction::createAnimate(WalkFrames, 1, 4, FrameSeconds)));
    // Runs beside the frames: the first step sounds after 0.1 seconds and the next ones 0.2 apart,
    // two for each round of four frames.
    run(forever(sequence(wait(FrameSeconds), call(ringFootstep), wait(FrameSeconds))));
}

void PlayerSprite::jump() {
    // A jump looks the same as a drop and differs by its sound.
    drop();
    CommonFunction::myEffectPlayWithFile(isBoss ? "SE_JumpBoss.mp3" : "SE_Jump.wav");
}

void PlayerSprite::drop() {
    stopActions();
    run(CommonFunction::createAnimate("main_char_jump_%d.png", 1, 2, FrameSeconds));
}

void PlayerSprite::fly() {
    holdFrame(FlyFrames, 1);
    CommonFunction::myEffectPlayWithFile("SE_Fly.wav");
}

void PlayerSprite::fall() { holdFrame(FlyFrames, 2); }

void PlayerSprite::enter() { holdFrame("main_char_enter_%d.png", 1); }

void PlayerSprite::die() {
    constexpr float BelowScreen = -30;
    holdFrame("main_char_die_%d.png", 1);
    // He rises 42 in 0.15 seconds, hangs for 0.1, then falls to y = -30 in 0.35. Keeping his
    // present x makes the fall vertical.
    run(sequence(moveBy(0.15f, {0, 42}), wait(0.1f), moveTo(0.35f, {position().x, BelowScreen})));
    CommonFunction::myEffectPlayWithFile("SE_Die.wav");
}

void PlayerSprite::goal() {
    stopActions();
    strikeGoalPose();
}

void PlayerSprite::stay() {
    stopActions();
    run(forever(CommonFunction::createAnimate("main_char_stay_%d.png", 1, 2, FrameSeconds)));
}

void PlayerSprite::movieJump() {
    constexpr Point OntoPipe{55, 51};
    constexpr float ArcHeight = 58;
    // This stops all actions, so it has to come before the arc is run. The arc then plays
    // alongside the jump frames.
    jump();
    run(sequence(jumpTo(0.3f, position() + OntoPipe, ArcHeight), call([this] { walk(); }),
                 report(SwitchingMovieStatus::PipeJump)));
}

void PlayerSprite::movieDescend() {
    enter();
    // He stands on the pipe for 0.4 seconds, and the sound starts together with the sinking. He is
    // left invisible at the end.
    run(sequence(wait(SecondsOnPipe), call([this] { ringPipe(); }), moveBy(PipeSeconds, {0, -PipeDepth}),
                 disappear(), report(SwitchingMovieStatus::Descent)));
}

void PlayerSprite::movieAscend() {
    enter();
    // The descent left him hidden.
    setVisible(true);
    run(sequence(moveBy(PipeSeconds, {0, PipeDepth}), wait(SecondsOnPipe), call([this] { walk(); }),
                 report(SwitchingMovieStatus::Ascent)));
    // He starts to rise at once, so the sound needs no wait, unlike in the descent.
    ringPipe();
}

void PlayerSprite::movieWalk() {
    stopActions();
    // Half the pace of the walk in play, and without footsteps.
    run(forever(CommonFunction::createAnimate(WalkFrames, 1, 4, 2 * FrameSeconds)));
}

void PlayerSprite::movieStay() { holdFrame(WalkFrames, 2); }

void PlayerSprite::movieGoal() {
    stopActions();
    // The pose comes after 0.4 seconds and the report a second later.
    run(sequence(wait(0.4f), call([this] { strikeGoalPose(); }), wait(1), call([this] {
                     if (delegate) delegate->reportEndingMovieAnimationDone(EndingMovieStatus::GoalPose);
                 })));
}

void PlayerSprite::holdFrame(const char* pattern, int number) {
    // A running animation would otherwise replace the held frame.
    stopActions();
    showFrame(format(pattern, number));
}

void PlayerSprite::strikeGoalPose() {
    // Leaves the running actions alone, because movieGoal calls this in the middle of its
    // sequence.
    showFrame("main_char_goal_1.png");
    CommonFunction::myEffectPlayWithFile("SE_Peace.mp3");
}

void PlayerSprite::ringPipe() const {
    CommonFunction::myEffectPlayWithFile(isBoss ? "SE_PipeBoss.mp3" : "SE_Pipe.mp3");
}

Script PlayerSprite::report(SwitchingMovieStatus step) {
    return call([this, step] {
        // The delegate is looked up when the step runs, not when the movie is built, so one set or
        // cleared meanwhile counts.
        if (delegate) delegate->reportSwitchingMovieAnimationDone(step);
    });
}
