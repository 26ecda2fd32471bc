/*
 * Advances a run update by update, passing through movies without counting ticks, until a subclass
 * reports an ending or the updates run out.
 */
#include "Tools/Replay/Replay.h"

#include <algorithm>

const char* Replay::nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Cleared: return "cleared";
        case Outcome::Door: return "door";
        case Outcome::Won: return "won";
        case Outcome::Killed: return "killed";
        case Outcome::Timeout: break;
    }
    return "timeout";
}

Replay::Outcome Replay::play(const Touches& touches, const TickObserver& afterTick) {
    playUntil(
        touches, [] { return false; }, afterTick);
    // Always set here: the condition never stops the loop, and the update limit ends a run that
    // nothing else does.
    return *ending;
}

void Replay::playUntil(const Touches& touches, const std::function<bool()>& isFarEnough,
                       const TickObserver& afterTick) {
    skipMovie();
    // Needs the touches sorted by tick. Starting at the current tick drops earlier ones, so a run
    // can be continued with the same list.
    auto next = std::ranges::lower_bound(touches, tick, {}, &RecordedTouch::tick);
    while (!ending && !isFarEnough()) {
        for (; next != touches.end() && next->tick == tick; ++next) touch(next->isDown);
        playTick(afterTick);
    }
}

void Replay::playTick(const TickObserver& afterTick) {
    skipMovie();
    if (ending) return;
    step();
    if (afterTick) afterTick(tick, hero());
    ++tick;
    skipMovie();
}

void Replay::step() {
    update();
    // Updates within movies count too, so the limit is 27,000 / 90 = 300 seconds of game time. An
    // ending reached on the last update is kept.
    if (++updates == MaxUpdates && !ending) finish(Outcome::Timeout);
}

void Replay::skipMovie() {
    while (!ending && !isTouchEnabled()) step();
}
