/*
 * Plays the running stage or battle from a list of touches tied to ticks. The help is tapped away
 * first; then the touches that are due go in before each step, until the scene is gone, the game
 * is over or the updates run out.
 */
#include "Tests/Support/PlayTest.h"

#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Layers/Stage/GameLayer.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Random.h"
#include "Tools/Replay/Replay.h"

namespace {

bool isNextUpdateATick(const PlayLayer& layer) {
    if (auto* stage = dynamic_cast<const GameLayer*>(&layer)) return stage->getManager()->getIsTouchEnabled();
    // A layer of neither kind throws std::bad_cast here.
    return dynamic_cast<const BossLayer&>(layer).getManager()->getIsTouchEnabled();
}

}  // namespace

bool PlayTest::play(const Touches& touches, const StepObserver& afterStep) {
    if (!startPlay()) return false;
    const engine::Point button = Widgets::mainButtonPosition();
    auto next = touches.begin();
    int ticks = 0;
    for (int steps = 0; steps < Replay::MaxUpdates; ++steps) {
        // An update that is no tick leaves the count and the waiting touches alone, so such pauses
        // do not shift a recording.
        if (isNextUpdateATick(*playLayer())) {
            // The list must be sorted by tick: an entry whose tick has passed would hold up those
            // behind it.
            for (; next != touches.end() && next->tick == ticks; ++next)
                next->isDown ? press(button) : release(button);
            ++ticks;
        }
        step();
        // The step may have taken the scene away, so this comes before the observer and the checks
        // that use it.
        if (!playScene()) return true;
        if (afterStep) afterStep(ticks);
        if (playScene()->getIsGameOver()) return true;
    }
    return false;
}

bool PlayTest::playRecordedBattle(int boss, const StepObserver& afterStep) {
    constexpr int RecordedSeed = 1;
    // Seeded before play, as the steps that start the game may draw numbers too.
    engine::Random::seed(RecordedSeed);
    return play(recordedBattle(boss), afterStep);
}

bool PlayTest::startPlay() {
    if (!playLayer()) return false;
    tap(Widgets::mainButtonPosition());
    return runUntil([] { return playScene()->getIsGameStart(); }, 1);
}

bool PlayTest::openPause() {
    tap(playScene()->child(PlayScene::HomeIcon)->children().front());
    return runUntil([] { return playScene()->child(playScene()->getOverlayTags().pause); }, 1);
}

void PlayTest::choose(PauseChoice choice) {
    tap({engine::windowSize().width - (choice == PauseChoice::Resume ? 85 : 185), 160});
}

PlayScene* PlayTest::playScene() { return PlayScene::running(); }

PlayLayer* PlayTest::playLayer() {
    return playScene() ? playScene()->child<PlayLayer>(PlayScene::Play) : nullptr;
}

PlayerSprite* PlayTest::heroSprite() {
    return playLayer() ? playLayer()->child<PlayerSprite>(PlayLayer::Hero) : nullptr;
}
