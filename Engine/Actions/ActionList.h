#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

// The scripts that one node runs side by side. Their callbacks may add to the list or stop it.
class ActionList {
public:
    // The script begins with the next step.
    void add(Node& node, Script script);
    void stopAll();
    void advance(float seconds);

    bool isEmpty() const { return entries.empty(); }

private:
    struct Entry {
        Script script;
        Action::Run run;
        std::uint64_t addedInStep;
        double headStart;
    };

    std::vector<std::unique_ptr<Entry>> entries;
    bool isAdvancing = false;
};

}  // namespace engine
