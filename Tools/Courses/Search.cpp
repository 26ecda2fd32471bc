#include "Tools/Courses/Search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "Tools/Courses/Surroundings.h"

namespace {

// The touches of a run, latest first, shared with the runs that it has parted from.
struct Trail {
    RecordedTouch touch;
    std::shared_ptr<const Trail> before;
};

struct Run {
    const PlayerData& hero() const { return replay->hero(); }
    bool isHeld() const { return trail && trail->touch.isDown; }
    Run fork() const { return {std::make_unique<StageReplay>(*replay), trail, strain, freeAt, hasTurned}; }

    std::unique_ptr<StageReplay> replay;
    std::shared_ptr<const Trail> trail;
    float strain = 0;
    int freeAt = 0;  // the tick from which the thumb can move again
    bool hasTurned = false;
};

// Runs with equal states have much the same future.
using State = std::array<int, 7>;

class Search {
public:
    Search(const Player& player, const RunFilter& filter) : player(player), filter(filter) {}

    Attempt from(const StageReplay& start) {
        std::vector<Run> runs(1);
        runs[0].replay = std::make_unique<StageReplay>(start);
        while (!runs.empty()) {
            for (Run& run : runs) {
                if (canTouch(run)) advance(touched(run.fork()));
                advance(std::move(run));
            }
            runs = takeCalmest();
        }
        for (const Trail* step = bestTrail.get(); step; step = step->before.get())
            best.touches.push_back(step->touch);
        std::ranges::reverse(best.touches);
        return best;
    }

private:
    static bool canTouch(const Run& run) {
        const bool isUseless = run.hero().actionType == ActionType::SingleJump && run.hero().jumpCount > 0;
        return run.replay->nextTick() >= run.freeAt && !isUseless;
    }

    static void record(Run& run, RecordedTouch touch) {
        run.trail = std::make_shared<Trail>(touch, run.trail);
    }

    Run touched(Run run) const {
        const int tick = run.replay->nextTick();
        const ActionType action = run.hero().actionType;
        const bool isDown = !run.isHeld();
        run.strain += strainOfTouch(run.hero());
        run.freeAt = tick + (action == ActionType::Fly ? player.shortestHold : player.shortestTap);
        run.replay->touch(isDown);
        record(run, {tick, isDown});
        if (action != ActionType::Fly) record(run, {tick + player.shortestTap / 2, false});
        return run;
    }

    void advance(Run run) {
        const PlayerData before = run.hero();
        for (int i = 0; i < player.stride; ++i) run.replay->playTick();
        // A thumb that is still down when the touches go off would miss the next press.
        if (run.isHeld() && (run.replay->outcome() || run.hero().actionType != ActionType::Fly)) return;
        if (run.replay->outcome()) return judge(run);
        if (filter && !filter(*run.replay)) return;

        run.strain += strainOf(*run.replay) * player.stride;
        // A jump that ends in a turn decides when all that follows comes, so it would have no leeway.
        constexpr float JumpIntoTurn = 1000;
        if (before.jumpCount > 0 && before.direction != run.hero().direction) run.strain += JumpIntoTurn;
        if (best.hasWon && run.strain >= bestStrain) return;
        run.hasTurned |= run.hero().direction < 0;
        const State state = stateOf(run);
        const auto earlier = leastStrainAt.find(state);
        if (earlier != leastStrainAt.end() && earlier->second <= run.strain) return;
        Run& rival = reached[state];
        if (!rival.replay || run.strain < rival.strain) rival = std::move(run);
    }

    static float strainOfTouch(const PlayerData& hero) {
        constexpr float Aloft = 10;
        constexpr float FromGround = 60;
        constexpr float PastLedge = 300;  // a jump after walking off a ledge works, but few would try it
        if (hero.actionType != ActionType::SingleJump) return Aloft;
        return hero.isWalking ? FromGround : PastLedge;
    }

    // For one tick.
    static float strainOf(const StageReplay& replay) {
        constexpr float Touching = 4;
        constexpr float Backtracking = 0.5f;
        constexpr float BriskSpeed = 250;  // a climb or dive in flight that costs 1
        const PlayerData& hero = replay.hero();
        const float tightness = 1 - Surroundings(replay).clearance() / Surroundings::Reach;
        const float haste = hero.isFlying ? hero.velocityY / BriskSpeed : 0;
        return Touching * tightness * tightness + haste * haste + (hero.direction < 0 ? Backtracking : 0);
    }

    void judge(const Run& run) {
        const bool isWin = run.replay->hasWon();
        const float reach = run.hero().positionX;
        if (best.hasWon ? !isWin || run.strain >= bestStrain : !isWin && reach <= best.reach) return;
        best = {isWin, {}, reach};
        bestStrain = run.strain;
        bestTrail = run.trail;
    }

    State stateOf(const Run& run) const {
        const PlayerData& hero = run.hero();
        const bool isAloft = hero.actionType != ActionType::SingleJump;
        const float heightStep = isAloft ? 6 : 1;
        const float speedStep = isAloft ? 30 : 10;
        const float stride = StageMetrics::WalkSpeed * Replay::StepTime * player.stride;
        return {static_cast<int>(hero.positionX / stride) * hero.direction,
                static_cast<int>(hero.positionY / heightStep),
                static_cast<int>(std::floor(hero.velocityY / speedStep)),
                isAloft ? run.isHeld() : hero.jumpCount > 0,
                hero.isWalking,
                run.replay->nextTick() >= run.freeAt,
                traceLeftBy(run)};
    }

    // Sums up how the hero has moved the rocks and conveyors that he has yet to leave behind.
    static int traceLeftBy(const Run& run) {
        constexpr float Step = 3;
        ObjectsData& objects = *run.replay->run().getActiveObjects();
        const float x = run.hero().positionX;
        float sum = 0;
        for (const auto& [key, rock] : objects.rocks) {
            if (rock.position.x + rock.size.width > x) sum += rock.currentHeight;
        }
        forEachRecord(objects.conveyors, [&](const ConveyorData& conveyor) {
            if (conveyor.currentX + conveyor.size.width > x) sum += conveyor.currentX;
        });
        return static_cast<int>(sum / Step);
    }

    std::vector<Run> takeCalmest() {
        std::vector<Run> runs;
        for (auto& [state, run] : std::exchange(reached, {})) {
            if (run.hasTurned) leastStrainAt[state] = run.strain;
            runs.push_back(std::move(run));
        }
        std::ranges::stable_sort(runs, {}, &Run::strain);
        runs.resize(std::min(runs.size(), player.mostRuns));
        return runs;
    }

    const Player& player;
    const RunFilter& filter;
    std::map<State, Run> reached;
    // After a slider a run can come late to where another has been, or go round in circles.
    std::map<State, float> leastStrainAt;
    Attempt best;
    float bestStrain = 0;
    std::shared_ptr<const Trail> bestTrail;
};

}  // namespace

Attempt search(const StageReplay& start, const Player& player, const RunFilter& filter) {
    return Search(player, filter).from(start);
}
