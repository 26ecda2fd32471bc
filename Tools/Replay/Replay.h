#pragma once

#include <functional>
#include <optional>

#include "Classes/Game/Model/PlayerData.h"
#include "Tools/Replay/Touches.h"

// A run with no view, stepped by hand. A tick is an update that begins with touches enabled, so
// recorded touches hold however long a view takes over its movies.
class Replay {
public:
    static constexpr float StepTime = 1.f / 90;
    static constexpr int MaxUpdates = 27'000;

    enum class Outcome { Cleared, Door, Won, Killed, Timeout };
    static const char* nameOf(Outcome outcome);

    using TickObserver = std::function<void(int tick, const PlayerData& hero)>;

    virtual ~Replay() = default;

    // Plays on to the end. Touches for ticks that have passed are ignored.
    Outcome play(const Touches& touches, const TickObserver& afterTick = {});
    // The same, but stops before the first tick at which `isFarEnough` says so.
    void playUntil(const Touches& touches, const std::function<bool()>& isFarEnough,
                   const TickObserver& afterTick = {});

    // Or step by step: a touch if any, then the tick and whatever movie follows it.
    virtual void touch(bool isDown) = 0;
    void playTick(const TickObserver& afterTick = {});

    int nextTick() const { return tick; }
    // Nothing while the run goes on.
    std::optional<Outcome> outcome() const { return ending; }
    bool hasWon() const { return ending && ending != Outcome::Killed && ending != Outcome::Timeout; }
    virtual const PlayerData& hero() const = 0;

protected:
    virtual bool isTouchEnabled() const = 0;
    // One update, and at once the replies of the view that it asked for.
    virtual void update() = 0;
    void finish(Outcome outcome) { ending = outcome; }

private:
    void step();
    void skipMovie();

    int tick = 0;
    int updates = 0;
    std::optional<Outcome> ending;
};
