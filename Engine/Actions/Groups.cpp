// The actions that are made of other actions.

#include <algorithm>

#include "Engine/Actions/Actions.h"

namespace engine {
namespace {

// Runs its members one after another and hands the time that one leaves over to the next within
// the same step. Two waits of 0.1 s in a step of 0.25 s both finish and leave 0.05 s. An empty
// list finishes at once and leaves all the time.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<Script> members) : members(std::move(members)) {}

    Leftover advance(Run& run, double seconds) override {
        for (; current < members.size(); ++current) {
            const Leftover leftover = members[current]->advance(run, seconds);
            // `current` is kept, so the next step resumes this same member.
            if (!leftover) return std::nullopt;
            seconds = *leftover;
        }
        current = 0;
        return seconds;
    }

private:
    std::vector<Script> members;
    std::size_t current = 0;
};

// Runs its members side by side and finishes with the slowest. Members of 0.1 and 0.3 s in a step
// of 0.4 s leave over 0.3 and 0.1 s, and the smaller is the time left for the group. `unfinished`
// borrows its pointers from `members`, which owns the actions.
class Together final : public Action {
public:
    explicit Together(std::vector<Script> members) : members(std::move(members)) {}

    Leftover advance(Run& run, double seconds) override {
        // Nothing unfinished means that the group is starting, for the first time or again, so all
        // members are lined up anew.
        if (unfinished.empty()) {
            for (const Script& member : members) unfinished.push_back(member.get());
        }
        double leastLeftover = seconds;
        std::erase_if(unfinished, [&](Action* member) {
            const Leftover leftover = member->advance(run, seconds);
            if (leftover) leastLeftover = std::min(leastLeftover, *leftover);
            return leftover.has_value();
        });
        return unfinished.empty() ? Leftover(leastLeftover) : std::nullopt;
    }

private:
    std::vector<Script> members;
    std::vector<Action*> unfinished;
};

// Plays the same round again and again, which works because a finished action restarts on its next
// advance. Time left over flows into the next round: one of 0.1 s in a step of 0.25 s runs twice
// and gets half way through a third. A count of 0 finishes at once.
class Repeat final : public Action {
public:
    // Without a count it never ends.
    Repeat(std::optional<int> times, Script round) : times(times), round(std::move(round)) {}

    Leftover advance(Run& run, double seconds) override {
        while (!times || done < *times) {
            // Looked at before each round, because instants run even after a stop: a round made of
            // them would otherwise go on after its own callback had stopped it.
            const Leftover leftover = run.isStopped ? std::nullopt : round->advance(run, seconds);
            if (!leftover) return std::nullopt;
            // Rounds that take no time are fine here, since the count ends the loop.
            if (times) {
                ++done;
            } else if (*leftover >= seconds) {
                return std::nullopt;  // a round that takes no time would never let the step end
            }
            seconds = *leftover;
        }
        done = 0;
        return seconds;
    }

private:
    std::optional<int> times;
    Script round;
    int done = 0;
};

}  // namespace

Script sequence(std::vector<Script> members) { return std::make_unique<Sequence>(std::move(members)); }

Script together(std::vector<Script> members) { return std::make_unique<Together>(std::move(members)); }

Script repeat(int times, Script round) { return std::make_unique<Repeat>(times, std::move(round)); }

Script forever(Script round) { return std::make_unique<Repeat>(std::nullopt, std::move(round)); }

}  // namespace engine
