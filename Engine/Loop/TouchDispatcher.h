#pragma once

#include <map>

#include "Engine/Scene/Layer.h"

namespace engine {

// Finds the listeners of a touch when it begins, and sends its later events to those same ones.
class TouchDispatcher {
public:
    void begin(Node& scene, std::span<const Touch> touches);
    void move(std::span<const Touch> touches);
    void end(std::span<const Touch> touches);
    void cancel(std::span<const Touch> touches);
    void cancelAll();

private:
    using Listeners = std::vector<Ref<Layer>>;
    struct Followed {
        Touch touch;
        Listeners oneByOne;
        Listeners allAtOnce;
    };

    void offer(const Touch& touch, const Listeners& frontToBack);
    void tellAllAtOnce(std::span<const Touch> touches, void (Layer::*tell)(std::span<const Touch>));
    Listeners claimantsOf(const Touch& touch) const;
    void giveAlone(const Touch& touch, Layer* taker);

    std::map<int, Followed> followed;
};

}  // namespace engine
