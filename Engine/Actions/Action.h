#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

// Something that a node does over time. Actions.h has the ones to build scripts from.
class Action {
public:
    struct Run {
        Node& node;
        bool isStopped = false;
    };
    // The part of the given time that a finished action did not need; nothing while it goes on.
    using Leftover = std::optional<double>;

    // Seconds. Steps are floats, so 27 of them may miss 0.3 s by a hair.
    static constexpr double Tolerance = 1e-5;

    virtual ~Action() = default;

    // After it has finished, the next call starts the action again from its beginning.
    virtual Leftover advance(Run& run, double seconds) = 0;
};

using Script = std::unique_ptr<Action>;

}  // namespace engine
