// The actions that change a node over a span of time.

#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"

namespace engine {
namespace {

// Puts a node into the state that it has after a share, 0 to 1, of the action's time.
using Apply = std::function<void(Node& node, float share)>;
// Looks at the node when the action begins.
using Begin = std::function<Apply(Node& node)>;

// One change over a span of time. It looks at the node on its first advance and not when it is
// built, so it starts from whatever state earlier actions left. An empty `apply` means that it is
// not under way.
class Change final : public Action {
public:
    Change(float seconds, Begin begin, Easing easing)
        : duration(seconds), begin(std::move(begin)), easing(std::move(easing)) {}

    Leftover advance(Run& run, double seconds) override {
        // A stopped run counts as unfinished, which keeps a surrounding sequence from going on to
        // its next member.
        if (run.isStopped) return std::nullopt;
        if (!apply) {
            apply = begin(run.node);
            elapsed = 0;
        }
        elapsed += seconds;
        if (elapsed < duration - Tolerance) {
            // A leftover handed on from another action may lie up to Tolerance below zero. The
            // share is then held at 0, since easing with a power of a negative number could give
            // NaN.
            const float share = elapsed > 0 ? static_cast<float>(elapsed / duration) : 0;
            apply(run.node, easing ? easing(share) : share);
            return std::nullopt;
        }
        // The last call gets a share of exactly 1, however far the step overshot and without
        // easing. Emptying `apply` makes the next advance begin afresh.
        std::exchange(apply, nullptr)(run.node, 1);
        // A change of 0.1 s that has reached 0.116 s leaves 0.016 s to the action after it, so a
        // script does not fall behind by a bit of a step at every member.
        return elapsed - duration;
    }

private:
    double duration;
    double elapsed = 0;
    Begin begin;
    Easing easing;
    Apply apply;
};

Script change(float seconds, Begin begin, Easing easing = {}) {
    return std::make_unique<Change>(seconds, std::move(begin), std::move(easing));
}

// Rounds to the nearest value instead of cutting off: half way from 0 to 255 gives 128.
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(float(from), float(to), share)));
}

// Works from the start and not by adding up small moves, so that an undisturbed node ends exactly at `end`.
Apply travel(Point start, Point end, float height) {
    return [=, lastSet = start, pushed = Point{}](Node& node, float share) mutable {
        // Whatever moved the node since the last call is kept as a push and added to the path. On
        // the way from 0 to 10 the node is set to 5 at half time; if its owner then moves it to 8,
        // the push is 3 and the motion ends at 13. In the same way, two motions that run side by
        // side add up.
        pushed = pushed + (node.position() - lastSet);
        // A parabola that is 0 at both ends and `height` in the middle: for a height of 40 it
        // gives 30 at a share of 0.25 and 40 at 0.5.
        const float lift = 4 * height * share * (1 - share);
        lastSet = pushed + Point{std::lerp(start.x, end.x, share), std::lerp(start.y, end.y, share) + lift};
        node.setPosition(lastSet);
    };
}

}  // namespace

Script wait(float seconds) {
    return change(seconds, [](Node&) { return [](Node&, float) {}; });
}

Script moveBy(float seconds, Point offset) { return jumpBy(seconds, offset, 0); }

Script moveTo(float seconds, Point target, Easing easing) {
    return change(
        seconds, [=](Node& node) { return travel(node.position(), target, 0); }, std::move(easing));
}

// The end is worked out when the action begins, so each round of a repeated jump sets out from
// where the one before ended.
Script jumpBy(float seconds, Point offset, float height) {
    return change(seconds,
                  [=](Node& node) { return travel(node.position(), node.position() + offset, height); });
}

Script jumpTo(float seconds, Point target, float height) {
    return change(seconds, [=](Node& node) { return travel(node.position(), target, height); });
}

Script rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& start) {
        // Taking off whole turns keeps the number small when this repeats forever, as a float
        // loses precision when it grows. A turn of 360 that starts at 5 ends at 365, and the next
        // starts at 5 again.
        return [=, from = std::fmod(start.rotation(), 360.f)](Node& node, float share) {
            node.setRotation(from + degrees * share);
        };
    });
}

// Both axes start from their own scale and end at the same one, so a stretched node loses its
// stretch and a mirrored one turns back through zero.
Script scaleTo(float seconds, float scale) {
    return change(seconds, [=](Node& start) {
        return [=, x = start.scaleX(), y = start.scaleY()](Node& node, float share) {
            node.setScaleX(std::lerp(x, scale, share));
            node.setScaleY(std::lerp(y, scale, share));
        };
    });
}

Script tintTo(float seconds, Color to) {
    return change(seconds, [=](Node& start) {
        return [=, from = start.color()](Node& node, float share) {
            node.setColor(
                {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share)});
        };
    });
}

Easing easeIn(float rate) {
    return [rate](float share) { return std::pow(share, rate); };
}

// The inverse power makes the change fast at first: at a share of 0.25, a rate of 2 gives 0.5 here
// but 0.0625 in easeIn.
Easing easeOut(float rate) { return easeIn(1 / rate); }

Script fadeTo(float seconds, std::uint8_t opacity, Easing easing) {
    const auto begin = [=](Node& start) {
        return [=, from = start.opacity()](Node& node, float share) {
            node.setOpacity(blend(from, opacity, share));
        };
    };
    return change(seconds, begin, std::move(easing));
}

Script fadeIn(float seconds) { return fadeTo(seconds, 255); }

Script fadeOut(float seconds) { return fadeTo(seconds, 0); }

Script animate(Animation animation) {
    std::vector<Script> members;
    for (SpriteFrame& frame : animation.frames) {
        // The frame is shown in the begin step, at the start of its span, and the rest of the
        // change only lets time pass. Each change keeps its own frame, so a repeated animation can
        // show it again.
        members.push_back(change(animation.secondsPerFrame, [frame = std::move(frame)](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            ENGINE_ASSERT(sprite, "only a sprite can show frames");
            if (sprite) sprite->setFrame(frame);
            return [](Node&, float) {};
        }));
    }
    return sequence(std::move(members));
}

}  // namespace engine
