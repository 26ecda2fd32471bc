#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Classes/Game/Layers/MovieLayer.h"
#include "Classes/Game/Layers/Select/SelectLayerDelegate.h"

namespace engine {
class MenuItem;
}
class PlayerSprite;

enum class SelectMovieType { None, Starting, Selecting, Unlocking, BossClear, AllClear };

// One page of the map: a world's four stages, and the hero who walks between them.
//
// On the visit after a stage's first clear ("unlocking") it is built as it looked before that clear, and
// a movie shows the change. The movies are in SelectLayerMovies.cpp.
class SelectLayer : public MovieLayer<SelectMovieType> {
public:
    // The select sheet and the mode's results must be loaded. Null when a stage's picture is missing.
    static SelectLayer* create(int world, _GameMode mode, bool isUnlocking) {
        return engine::make<SelectLayer>(world, mode, isUnlocking);
    }
    bool init(int shownWorld, _GameMode mode, bool isUnlocking);

    SelectLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(SelectLayerDelegate* value) { delegate = value; }
    bool getIsActive() const { return isActive; }

    // These do nothing while a movie runs.
    void startStartingMovie();
    void startUnlockingMovie();
    void continueUnlockingMovie();
    void stageTouched(engine::MenuItem* item);

    // Also holds its direct children.
    void pause() override;

    // Where the middle of a stage's bottom edge is.
    float calcItemPositionX(int stage) const;
    static float calcItemPositionY(int stage);
    void setStageInfo(int stage);

private:
    enum SelectLayerTags {
        Background,
        Bar,
        StageMenu,
        Spring,
        Player,
        Fog,
        StageWord,
        StageNumber,
        WorldWord,
        WorldNumber,
        Stars = 11
    };

    static constexpr float JumpHeight = 42;

    // Building.
    void setBG();
    void setTitle();
    void locateHero(bool isUnlocking);
    bool setMenu(bool isUnlocking);
    engine::MenuItem* createStageItem(int stage, bool isFinished);
    void addBar(float x);
    void addSpring(const engine::Node& castleItem, bool isShown);
    void setPlayer(bool isUnlocking);

    // Places.
    float columnWidth() const;
    engine::Point standingPoint(int stage) const { return {calcItemPositionX(stage), itemTopY - 4}; }
    engine::Point beyondTopRight() const { return {size().width, 1.5f * size().height}; }
    // For the bar that leads to the stage: in its place, and pushed back under the stage before.
    float barX(int stage) const;
    float pushedBackBarX(int stage) const;

    // Movies.
    bool isIdle() const { return movieType == SelectMovieType::None; }
    void playStep(SelectMovieType type, int step) override;
    void callStartingMovie(int step);
    void callSelectingMovie(int step);
    void callUnlockingMovie(int step);
    void callBossClearMovie(int step);
    void callAllClearMovie(int step);
    void endMovie();
    void startGame(int stage);

    void burstStars(int nextStep);
    void plantFlag(int nextStep);
    void rest(float seconds, int nextStep);
    void walkTo(int stage, int nextStep);
    void chaseEnemiesAway(int nextStep);
    void openStage(int nextStep);
    void conjureSpring(int nextStep);
    engine::MenuItem* stageItem(int stage) const;

    SelectLayerDelegate* delegate = nullptr;
    PlayerSprite* player = nullptr;
    std::vector<engine::Node*> barSprites;
    int world = 1;
    int unlockedStage = 1;
    int touchedStage = 0;
    float itemScale = 1;
    float itemTopY = 0;
    bool onPage = false;    // the unlocked stage is one of this world's
    bool isActive = false;  // the hero stands on this page
    bool allCleared = false;
};
