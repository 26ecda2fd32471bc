#pragma once

#include "Classes/Game/Layers/Play/PlayLayer.h"
#include "Classes/Game/Scenes/PlayScene.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Recordings.h"

// Plays the stage or the battle that is on screen as a player would: by touches on the control button.
class PlayTest : public GameTest {
protected:
    // Gets the number of ticks played so far.
    using StepObserver = std::function<void(int ticks)>;

    // Touches the help away, and plays until the result is booked or the hero is through the boss's door.
    // Ticks are counted as in a replay. False when there is nothing to play, or play does not end.
    static bool play(const Touches& touches, const StepObserver& afterStep = {});
    // Plays the recorded win against that boss, with the luck that it was recorded with.
    static bool playRecordedBattle(int boss, const StepObserver& afterStep = {});
    // Touches the help away, and steps up to just before the first tick.
    static bool startPlay();
    // Presses the home icon, and waits for the overlay.
    static bool openPause();
    enum class PauseChoice { Resume, Title };
    static void choose(PauseChoice choice);

    // These are null unless a stage or a battle is the running screen.
    static PlayScene* playScene();
    static PlayLayer* playLayer();
    static PlayerSprite* heroSprite();
};
