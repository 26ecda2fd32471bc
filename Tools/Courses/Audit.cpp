/*
 * Tests a stage one object at a time: the winning touches bring a replay to just before the
 * object, and a search from there looks for a run that gets well past it. The object is either
 * taken out of a copy of the stage or kept under a filter that refuses some runs. The trap check
 * uses the same search only to visit runs.
 */
#include "Tools/Courses/Audit.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Tools/Courses/Search.h"

using engine::format;

namespace {

class Audit {
public:
    Audit(const ObjectsData& stage, const Touches& touches) : stage(stage), touches(touches) {}

    std::vector<std::string> findings() {
        for (const auto& [x, column] : stage.springs) {
            if (canBounceOn(x)) tryWithout<SpringData>("spring", x);
        }
        for (const auto& [x, column] : stage.conveyors) tryWithout<ConveyorData>("conveyor", x);
        for (const auto& [x, column] : stage.lifts) tryWithout<LiftData>("lift", x);
        for (const auto& [x, rock] : stage.rocks) {
            if (rock.isGrowing) tryWithoutGrowth(x, rock);
        }
        for (const auto& [x, column] : stage.sliders) {
            tryWithoutTurning(x);
            lookForTrap(x);
        }
        return found;
    }

private:
    static constexpr float RunUp = 700;
    static constexpr float WellPast = 1200;

    template <class Record>
    void tryWithout(const char* name, int x) {
        // The column at x goes as a whole, so objects that share an x are judged together.
        ObjectsData lacking = stage;
        lacking.dataSet<Record>().erase(x);
        if (canPass(lacking, x)) found.push_back(format("the %s at %d is not needed", name, x));
    }

    // False for a decoy, which matters because it kills.
    bool canBounceOn(int x) const {
        constexpr float OutOfTouch = 20;
        // Refuses a run that is 20 or more beyond x while the column's first spring is still
        // active and unexpanded, so getting past means having bounced.
        return canPass(stage, x, [x](const StageReplay& run) {
            const auto* column = findRecord(run.run().getActiveObjects()->springs, x);
            return run.hero().positionX < x + OutOfTouch || !column || column->begin()->second.isExpanded;
        });
    }

    void tryWithoutGrowth(int x, const RockData& rock) {
        ObjectsData still = stage;
        still.rocks.erase(x);
        // Ground of the same place and size keeps the obstacle there; erasing the rock alone would
        // test an open path.
        still.grounds[x] = {rock.position, rock.size};
        if (canPass(still, x)) found.push_back(format("the rock at %d need not grow", x));
    }

    void tryWithoutTurning(int x) {
        const auto facesFront = [](const StageReplay& run) { return run.hero().direction > 0; };
        if (canPass(stage, x, facesFront)) found.push_back(format("the slider at %d can be passed by", x));
    }

    void lookForTrap(int x) {
        constexpr int Patience = 900;  // ticks
        std::optional<float> trap;
        // The result of canPass is ignored. Each run that walks back is copied and left without
        // touches: from tick 2000 the copy plays until past 2900, and it is trapped if it has no
        // outcome and is still short of x + 700.
        canPass(stage, x, [&](const StageReplay& run) {
            if (!trap && run.hero().direction < 0 && run.hero().isWalking) {
                StageReplay idle(run);
                idle.playUntil({}, [&] { return idle.nextTick() > run.nextTick() + Patience; });
                if (!idle.outcome() && idle.hero().positionX < x + RunUp) trap = idle.hero().positionX;
            }
            return !trap;
        });
        if (trap) found.push_back(format("the hero is trapped at %.0f", *trap));
    }

    StageReplay approach(const ObjectsData& objects, int x) const {
        StageReplay replay(objects);
        replay.playUntil(touches, [&] { return replay.hero().positionX >= x - RunUp; });
        return replay;
    }

    // For an object at 5000 the search starts near 4300 and succeeds beyond 6200; a win counts
    // too, as the stage may end sooner. Passing is noted before the filter is asked.
    bool canPass(const ObjectsData& objects, int x, const RunFilter& filter = {}) const {
        bool hasPassed = false;
        const Attempt attempt = search(approach(objects, x), Machine, [&](const StageReplay& run) {
            hasPassed |= run.hero().positionX > x + WellPast;
            return !hasPassed && (!filter || filter(run));
        });
        return hasPassed || attempt.hasWon;
    }

    const ObjectsData& stage;
    const Touches& touches;
    std::vector<std::string> found;
};

}  // namespace

std::vector<std::string> audit(const ObjectsData& stage, const Touches& touches) {
    return Audit(stage, touches).findings();
}

// Counts positions, as the audit does: springs that share an x count once.
std::string auditScope(const ObjectsData& stage) {
    const auto counted = [](std::size_t count, const char* name) {
        return format("%zu %s%s", count, name, count == 1 ? "" : "s");
    };
    const auto growing =
        std::ranges::count_if(stage.rocks, [](const auto& entry) { return entry.second.isGrowing; });
    return counted(stage.springs.size(), "spring") + ", " + counted(stage.conveyors.size(), "conveyor") +
           ", " + counted(stage.lifts.size(), "lift") + ", " +
           counted(static_cast<std::size_t>(growing), "growing rock") + " and " +
           counted(stage.sliders.size(), "slider");
}
