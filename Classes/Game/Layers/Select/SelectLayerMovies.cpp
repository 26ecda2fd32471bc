/*
 * Plays the movies of a map page as chains of steps. A start method chooses the movie and its
 * first step, and playStep passes each step to that movie's method, which sets a node moving and
 * names the step to follow. Every chain finishes at End, where endMovie makes the page idle again
 * and reports to the delegate. The starts check isIdle, so a touch can't cut into a running movie.
 * Helpers such as rest and walkTo take the next step as an argument, which lets several movies
 * share them.
 */
#include "Classes/App/CommonFunction.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Layers/Select/SelectLayer.h"
#include "Classes/Game/Layers/Select/StarEffectLayer.h"
#include "Classes/Game/Sprites/PlayerSprite.h"
#include "Classes/Game/Sprites/Select/CustomSelectItemSprite.h"
#include "Classes/Game/Sprites/SpringSprite.h"
#include "Engine/Core/Log.h"
#include "Engine/Widgets/MenuItem.h"

using namespace engine;

namespace {

// The steps of each movie, in the order in which they are played.
constexpr int End = 0;
namespace Starting {
enum { Stars = 3, Drop = 2, Land = 1 };
}
namespace Selecting {
// DropIn and Walk are alternatives that both lead to Jump; a touch on the stage where the hero
// already stands begins with Jump.
enum { DropIn = 3, Walk = 2, Jump = 1 };
}
namespace Unlocking {
// JumpIn is a second way in, used by continueUnlockingMovie, and goes straight to Arrive.
enum { Flag = 6, Rest = 5, ChaseEnemies = 4, Open = 3, Walk = 2, JumpIn = 7, Arrive = 1 };
}
namespace BossClear {
enum { Flag = 5, Rest = 4, Spring = 3, JumpOn = 2, Launch = 1 };
}
namespace AllClear {
enum { Flag = 1, Rest = 2 };
}

constexpr float JumpSeconds = 0.275f;

Script atWalkingPace(float distance) {
    constexpr float Speed = 180;  // units a second
    return moveBy(std::abs(distance) / Speed, {distance, 0});
}

}  // namespace

void SelectLayer::startStartingMovie() {
    if (isIdle() && isActive) callMovieAnimation(SelectMovieType::Starting, Starting::Stars);
}

void SelectLayer::startUnlockingMovie() {
    if (!isIdle()) return;
    // The next stage is on this page, so the hero can walk there. Otherwise the world's last stage
    // was the one cleared: he leaves by the spring, or, in the last world, the movie ends with the
    // flag.
    if (onPage && !allCleared) {
        callMovieAnimation(SelectMovieType::Unlocking, Unlocking::Flag);
    } else if (world >= WorldCount) {
        callMovieAnimation(SelectMovieType::AllClear, AllClear::Flag);
    } else {
        callMovieAnimation(SelectMovieType::BossClear, BossClear::Flag);
    }
}

// For the page of a newly opened world, where setPlayer has put the hero beyond the bottom left
// corner.
void SelectLayer::continueUnlockingMovie() {
    if (isIdle() && onPage) callMovieAnimation(SelectMovieType::Unlocking, Unlocking::JumpIn);
}

void SelectLayer::stageTouched(MenuItem* item) {
    if (!isIdle()) return;
    touchedStage = item->tag();
    const int wayThere = onPage ? Selecting::Walk : Selecting::DropIn;
    callMovieAnimation(SelectMovieType::Selecting,
                       touchedStage == unlockedStage ? Selecting::Jump : wayThere);
}

void SelectLayer::playStep(SelectMovieType type, int step) {
    if (delegate) delegate->setPagable(false);
    // Without a hero the movie goes straight to End, so a touched stage still starts and the
    // delegate still gets its report. The steps before End may therefore use player unchecked.
    if (!player) step = End;
    switch (type) {
        case SelectMovieType::Starting: return callStartingMovie(step);
        case SelectMovieType::Selecting: return callSelectingMovie(step);
        case SelectMovieType::Unlocking: return callUnlockingMovie(step);
        case SelectMovieType::BossClear: return callBossClearMovie(step);
        case SelectMovieType::AllClear: return callAllClearMovie(step);
        default: ENGINE_FAIL("SelectMovieType : wrong type.");
    }
}

void SelectLayer::callStartingMovie(int step) {
    switch (step) {
        case Starting::Stars: return burstStars(Starting::Drop);
        case Starting::Drop:
            if (Node* stars = child(Stars)) stars->removeFromParent();
            player->setVisible(true);
            player->drop();
            return play(player, moveTo(JumpSeconds / 2, standingPoint(unlockedStage)), Starting::Land);
        case Starting::Land: return rest(0.2f, End);
        case End: return endMovie();
    }
}

void SelectLayer::callSelectingMovie(int step) {
    // End is also reached without a hero, hence the check. He faces right unless DropIn or a walk
    // to an earlier stage turns him again below.
    if (player) player->setFlippedX(false);
    switch (step) {
        case Selecting::DropIn:
            player->drop();
            player->setFlippedX(true);
            return play(player, sequence(moveTo(JumpSeconds, standingPoint(touchedStage)), wait(0.1f)),
                        Selecting::Jump);
        case Selecting::Walk:
            player->setFlippedX(touchedStage < unlockedStage);
            return walkTo(touchedStage, Selecting::Jump);
        case Selecting::Jump:
            player->jump();
            setStageInfo(touchedStage);
            // Just the rising half of a jump: the stage is started while he is at the top.
            return play(player, moveBy(JumpSeconds / 2, {0, JumpHeight}), End);
        case End: return endMovie();
    }
}

void SelectLayer::callUnlockingMovie(int step) {
    switch (step) {
        case Unlocking::Flag: return plantFlag(Unlocking::Rest);
        case Unlocking::Rest: return rest(0.1f, Unlocking::ChaseEnemies);
        case Unlocking::ChaseEnemies: return chaseEnemiesAway(Unlocking::Open);
        case Unlocking::Open: return openStage(Unlocking::Walk);
        case Unlocking::Walk: return walkTo(unlockedStage, Unlocking::Arrive);
        case Unlocking::JumpIn:
            player->drop();
            return play(player, jumpTo(JumpSeconds, standingPoint(unlockedStage), JumpHeight),
                        Unlocking::Arrive);
        case Unlocking::Arrive: return rest(0.15f, End);
        case End: return endMovie();
    }
}

void SelectLayer::callBossClearMovie(int step) {
    auto* spring = child<SpringSprite>(Spring);
    // A missing spring leads to End, which still turns the page.
    switch (spring ? step : End) {
        case BossClear::Flag: return plantFlag(BossClear::Rest);
        case BossClear::Rest: return rest(0.1f, BossClear::Spring);
        case BossClear::Spring: return conjureSpring(BossClear::JumpOn);
        case BossClear::JumpOn:
            player->jump();
            return play(player, jumpTo(JumpSeconds, spring->position(), JumpHeight), BossClear::Launch);
        case BossClear::Launch:
            spring->expand();
            player->jump();
            return play(player, moveTo(JumpSeconds, beyondTopRight()), End);
        case End: return endMovie();
    }
}

void SelectLayer::callAllClearMovie(int step) {
    switch (step) {
        case AllClear::Flag: return plantFlag(AllClear::Rest);
        case AllClear::Rest: return rest(0.15f, End);
        case End: return endMovie();
    }
}

void SelectLayer::endMovie() {
    // Cleared before the delegate is told, so that the page is already idle if the delegate starts
    // another movie from its call. Paging, barred by playStep, is allowed again only in the
    // default case; the other three hand over to the delegate with it still barred.
    const SelectMovieType ended = std::exchange(movieType, SelectMovieType::None);
    if (!delegate) return;
    switch (ended) {
        case SelectMovieType::Selecting: return startGame(touchedStage);
        case SelectMovieType::BossClear: return delegate->goToNextPage();
        case SelectMovieType::AllClear: return delegate->goToAllClearEnding();
        default: return delegate->setPagable(true);
    }
}

void SelectLayer::startGame(int stage) {
    if (delegate) delegate->stageTouched(stage);
}

void SelectLayer::burstStars(int nextStep) {
    constexpr float ExpandSeconds = 0.25f;
    constexpr float ConvergeSeconds = 0.3f;

    // The same point at which setPlayer has left the hero hidden, so he seems to come out of the
    // stars when Drop shows him.
    const Point meetingPoint = standingPoint(unlockedStage) + Point{0, JumpHeight};
    auto* stars = addTagged(StarEffectLayer::create(size().centre(), meetingPoint), Stars);
    stars->expand(ExpandSeconds);
    CommonFunction::myEffectPlayWithFile("SE_Star.mp3");
    const auto converge = [stars] { stars->converge(ConvergeSeconds); };
    // Converging waits until the burst is over, so that the two moves don't pull at the stars
    // together. The step lasts 0.25 + 0.3 = 0.55 seconds.
    play(stars, sequence(wait(ExpandSeconds), call(converge), wait(ConvergeSeconds)), nextStep);
}

void SelectLayer::plantFlag(int nextStep) {
    player->goal();
    // The cleared stage is enabled and so shows its normal picture. The cast relies on
    // createStageItem, which makes every picture a CustomSelectItemSprite.
    if (const MenuItem* cleared = stageItem(unlockedStage - 1)) {
        static_cast<CustomSelectItemSprite*>(cleared->normalPicture())->standFlag();
    }
    play(player, wait(0.35f), nextStep);
}

void SelectLayer::rest(float seconds, int nextStep) {
    player->stay();
    play(player, wait(seconds), nextStep);
}

void SelectLayer::walkTo(int stage, int nextStep) {
    player->walk();
    play(player, atWalkingPace(calcItemPositionX(stage) - player->position().x), nextStep);
}

void SelectLayer::chaseEnemiesAway(int nextStep) {
    constexpr float Seconds = 1;
    // setMenu has kept this stage locked, so its disabled picture is the one in view until
    // openStage enables it.
    static_cast<CustomSelectItemSprite*>(stageItem(unlockedStage)->disabledPicture())->removeEnemies(Seconds);
    play(this, wait(Seconds), nextStep);
}

void SelectLayer::openStage(int nextStep) {
    stageItem(unlockedStage)->setEnabled(true);
    CommonFunction::myEffectPlayWithFile("SE_Success.mp3");
    // A world's first stage has no bar leading to it, so there is nothing to slide and the next
    // step follows at once.
    if (barSprites.empty()) return callMovieAnimation(movieType, nextStep);

    // The last bar added is the one setMenu pushed back. For stage 2 in a width of 960 with four
    // columns at scale 1, it slides from 157.5 to 240, which takes 82.5 / 180 = 0.46 seconds.
    Node* bar = barSprites.back();
    play(bar, sequence(atWalkingPace(barX(unlockedStage) - bar->position().x), wait(0.15f)), nextStep);
}

void SelectLayer::conjureSpring(int nextStep) {
    constexpr float PuffSeconds = 0.15f;
    Node* spring = child(Spring);
    addTagged(Sprite::create("select_fog.png"), Fog, spring->position())
        ->run(sequence(fadeOut(PuffSeconds), removeSelf()));
    CommonFunction::myEffectPlayWithFile("SE_Item.mp3");
    // The spring appears just as the fog over it has faded.
    play(spring, sequence(wait(PuffSeconds), appear(), wait(0.9f)), nextStep);
}

// setMenu tags each item with its stage number.
MenuItem* SelectLayer::stageItem(int stage) const { return child(StageMenu)->child<MenuItem>(stage); }
