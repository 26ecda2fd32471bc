#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Layers/Play/HelpLayer.h"
#include "Classes/Game/Layers/Play/PauseLayer.h"

class PlayLayer;

// What the screens of a stage and of a battle share: the help before play, the pause, and at the end the
// booking of the result and the way to the result screen.
class PlayScene : public engine::Layer, public PauseDelegate, public HelpDelegate {
public:
    // The children of a stage's screen; each tag is also the z-order. A battle has no meter, and numbers its
    // overlays on from the home icon.
    enum GameSceneTags { Play = 1, Input, HomeIcon, Meter, ResultOverlay, HelpOverlay, PauseOverlay };
    struct OverlayTags {
        int result;
        int help;
        int pause;
    };
    const OverlayTags& getOverlayTags() const { return overlayTags; }
    // The stage or the battle that is the running screen, or null.
    static PlayScene* running();

    static int getStageTrials(int stage);
    static void addStageTrials(int stage);
    // Never lowers it.
    static void setUnlockedStage(_GameMode mode, int stage);

    _GameMode getGameMode() const { return gameMode; }
    void setGameMode(_GameMode value) { gameMode = value; }
    int getStageId() const { return stageId; }
    void setStageId(int value) { stageId = value; }
    bool getIsGameStart() const { return isGameStart; }
    void setIsGameStart(bool value) { isGameStart = value; }
    // Play has ended, or the player has left for the title.
    bool getIsGameOver() const { return isGameOver; }
    void setIsGameOver(bool value) { isGameOver = value; }

    void startGame() override;
    void pauseGame();
    void restartTouched() override;
    void titleTouched() override;

protected:
    explicit PlayScene(OverlayTags tags) : overlayTags(tags) {}

    void addPlayAndInput(PlayLayer* playLayer);
    void addHomeIconAndHelp(HelpLayer* help);
    void onEnter() override;
    // Books the result, once, and moves on to show it.
    void finish(bool cleared);

    _GameMode gameMode = _GameMode::ModeNormal;
    int stageId = 0;

private:
    virtual void ringPause() const = 0;
    // Tells the Java side of a clear, besides its score.
    virtual void reportClear() const = 0;
    virtual int percentReached() const = 0;
    virtual int scoreOfLoss() const = 0;

    void pauseTouched();
    void bookClear() const;
    void reportScore(bool cleared) const;
    void displayEndingLayer();
    void displayEndingScene();

    const OverlayTags overlayTags;
    bool isGameStart = false;
    bool isGameOver = false;
    bool isCleared = false;
    // Only a tune that played when the pause began comes back with play: the end of a run has stopped it.
    bool resumesMusic = false;
};
