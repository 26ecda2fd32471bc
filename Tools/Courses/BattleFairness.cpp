#include "Tools/Courses/BattleFairness.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Engine/Core/Random.h"
#include "Tools/Replay/BossReplay.h"

namespace {

constexpr int HoldTicks = 8;
constexpr int LookBack = 90;   // ticks before a kill from which a jump can clear what kills
constexpr int Backtracks = 2;  // other choices tried for a press after which the hero is stuck
constexpr int MostShift = 40;  // ticks that the recording is moved as a whole, either way
constexpr int WideningPasses = 8;

using Presses = std::vector<int>;

struct Ending {
    bool isWon = false;
    bool isKilled = false;
    int ticks = 0;  // played, up to the kill or the win
};

class Battle {
public:
    Battle(int bossId, std::uint32_t seed) : bossId(bossId), seed(seed) {}

    Ending play(const Presses& presses) const {
        engine::Random::seed(seed);
        BossReplay replay(bossId);
        const Replay::Outcome outcome = replay.play(touchesOf(presses));
        return {outcome == Replay::Outcome::Won, outcome == Replay::Outcome::Killed, replay.nextTick()};
    }
    bool wins(const Presses& presses) const { return play(presses).isWon; }

    // The ticks that the press can move to, the others fixed, and still win: from and to.
    std::pair<int, int> window(const Presses& presses, std::size_t index) const {
        const int low = index == 0 ? 0 : presses[index - 1] + 1;
        const int high =
            index + 1 == presses.size() ? presses[index] + FairnessReach : presses[index + 1] - 1;
        const auto winsAt = [&](int tick) {
            Presses moved = presses;
            moved[index] = tick;
            return wins(moved);
        };
        int from = presses[index], to = presses[index];
        while (from > std::max(low, presses[index] - FairnessReach) && winsAt(from - 1)) --from;
        while (to < std::min(high, presses[index] + FairnessReach) && winsAt(to + 1)) ++to;
        return {from, to};
    }

    int narrowest(const Presses& presses) const {
        int narrowest = 2 * FairnessReach + 1;
        for (std::size_t index = 0; index < presses.size(); ++index) {
            const auto [from, to] = window(presses, index);
            narrowest = std::min(narrowest, to - from + 1);
        }
        return narrowest;
    }

    // Each press in turn to the middle of its window.
    void widen(Presses& presses) const {
        for (int pass = 0; pass < WideningPasses; ++pass) {
            bool hasMoved = false;
            for (std::size_t index = 0; index < presses.size(); ++index) {
                const auto [from, to] = window(presses, index);
                const int middle = (from + to) / 2;
                hasMoved |= std::exchange(presses[index], middle) != middle;
            }
            if (!hasMoved) return;
        }
    }

    // Leaves out the presses after the end of the battle, and those that it is won without.
    void dropNeedless(Presses& presses) const {
        const int end = play(presses).ticks;
        std::erase_if(presses, [&](int tick) { return tick >= end; });
        for (std::size_t index = presses.size(); index-- > 0;) {
            Presses fewer = presses;
            fewer.erase(fewer.begin() + static_cast<long>(index));
            if (wins(fewer)) presses = std::move(fewer);
        }
    }

    // Adds press after press, each where it takes the hero farthest, to a win.
    std::optional<Presses> searchOn(const Presses& presses, int depth = 0) const {
        constexpr int MostPresses = 200;
        const Ending ending = play(presses);
        if (ending.isWon) return presses;
        if (!ending.isKilled || presses.size() >= MostPresses) return std::nullopt;
        const int from = std::max(presses.empty() ? 0 : presses.back() + 1, ending.ticks - LookBack);
        // Ticks next to each other with the same ending, the best first.
        struct Group {
            int first, last;
            Ending ending;
            int score() const { return ending.isWon ? Replay::MaxUpdates : ending.ticks; }
        };
        std::vector<Group> groups;
        for (int tick = from; tick < ending.ticks; ++tick) {
            Presses more = presses;
            more.push_back(tick);
            const Group group{tick, tick, play(more)};
            if (group.score() <= ending.ticks) continue;
            if (!groups.empty() && groups.back().last == tick - 1 && groups.back().score() == group.score()) {
                groups.back().last = tick;
            } else {
                groups.push_back(group);
            }
        }
        std::ranges::stable_sort(groups, [](const Group& a, const Group& b) {
            if (a.score() != b.score()) return a.score() > b.score();
            return a.last - a.first > b.last - b.first;
        });
        const std::size_t tries = depth > 0 ? 1 + Backtracks : groups.size();
        for (std::size_t choice = 0; choice < std::min(tries, groups.size()); ++choice) {
            Presses more = presses;
            more.push_back((groups[choice].first + groups[choice].last) / 2);
            if (auto win = searchOn(more, depth + 1)) return win;
        }
        return std::nullopt;
    }

    // Where the presses lose, moves the one before the kill and all after it together, by as many ticks as
    // take the hero farthest, and so on to a win.
    std::optional<Presses> repaired(Presses presses) const {
        constexpr int MostRepairs = 60;
        for (int repair = 0; repair < MostRepairs; ++repair) {
            const Ending ending = play(presses);
            if (ending.isWon) return presses;
            if (!ending.isKilled) return std::nullopt;
            if (presses.size() >= 2 && presses.back() < ending.ticks - LookBack) {
                // The hero outlasted the presses: he keeps their last rhythm.
                const int period = presses.back() - presses[presses.size() - 2];
                while (presses.back() < ending.ticks) presses.push_back(presses.back() + period);
                continue;
            }
            const auto after = std::ranges::lower_bound(presses, ending.ticks);
            const std::size_t first = after == presses.begin() ? 0 : after - presses.begin() - 1;
            Presses best;
            Ending farthest = ending;
            for (int shift = -MostShift; shift <= MostShift; ++shift) {
                Presses moved = presses;
                for (std::size_t index = first; index < moved.size(); ++index)
                    moved[index] = std::max(0, moved[index] + shift);
                const Ending further = play(moved);
                if (further.isWon || (!farthest.isWon && further.ticks > farthest.ticks)) {
                    farthest = further;
                    best = std::move(moved);
                }
            }
            if (best.empty()) return std::nullopt;
            presses = std::move(best);
        }
        return std::nullopt;
    }

private:
    int bossId;
    std::uint32_t seed;
};

}  // namespace

Touches touchesOf(const std::vector<int>& presses) {
    Touches touches;
    for (int tick : presses) {
        touches.push_back({tick, true});
        touches.push_back({tick + HoldTicks, false});
    }
    std::ranges::stable_sort(touches, {}, &RecordedTouch::tick);
    return touches;
}

BattleFairness measureFairness(int bossId, std::uint32_t seed, const Touches& recording) {
    const Battle battle(bossId, seed);
    std::optional<Presses> win;
    if (bossId == BossId::Frappi) {
        Presses pressed;
        for (const RecordedTouch& touch : recording) {
            if (touch.isDown) pressed.push_back(touch.tick);
        }
        win = battle.repaired(pressed);
    }
    if (bossId != BossId::Frappi) win = battle.searchOn({});
    BattleFairness fairness;
    if (win) {
        battle.dropNeedless(*win);
        battle.widen(*win);
        fairness = {*win, battle.narrowest(*win)};
    }
    return fairness;
}
