// The actions that take no time.

#include "Engine/Actions/Actions.h"
#include "Engine/Loop/StepClock.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

// Runs its effect and passes on the whole time it was given, so the next action begins at the same
// moment. It does not look at isStopped, which is why instants right after a stopping call still
// happen.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    Leftover advance(Run& run, double seconds) override {
        // A script that the effect adds takes this as its head start: if 0.006 s were left after a
        // wait, the new script makes up for them in its first step. It goes back to 0 so that
        // scripts added elsewhere get none.
        stepClock.lateness = seconds;
        effect(run.node);
        stepClock.lateness = 0;
        return seconds;
    }

private:
    std::function<void(Node&)> effect;
};

}  // namespace

Script call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Script appear() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

Script disappear() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

Script removeSelf() { return std::make_unique<Instant>(&Node::removeFromParent); }

}  // namespace engine
