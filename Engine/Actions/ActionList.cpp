/*
 * Advances the scripts of one node step by step and drops those that have finished. Callbacks may
 * add scripts or stop them all during a step, so entries are then only marked as stopped, and
 * removed once the loop is over.
 */
#include "Engine/Actions/ActionList.h"

#include <utility>

#include "Engine/Loop/StepClock.h"

namespace engine {

void ActionList::add(Node& node, Script script) {
    entries.push_back(
        std::make_unique<Entry>(Entry{std::move(script), {node}, stepClock.number, stepClock.lateness}));
}

void ActionList::stopAll() {
    if (!isAdvancing) return entries.clear();
    for (const auto& entry : entries) entry->run.isStopped = true;
}

void ActionList::advance(float seconds) {
    isAdvancing = true;
    // Counted by index, because a callback that adds a script may reallocate the vector. The
    // entries themselves stay where they are, so the reference below holds.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.run.isStopped || entry.addedInStep == stepClock.number) continue;
        // The head start is spent once: a script added 0.004 s late gets 0.020 s in its first step
        // of 0.016 s, and plain steps after that.
        const double due = seconds + std::exchange(entry.headStart, 0);
        if (entry.script->advance(entry.run, due)) entry.run.isStopped = true;
    }
    isAdvancing = false;
    std::erase_if(entries, [](const auto& entry) { return entry->run.isStopped; });
}

}  // namespace engine
