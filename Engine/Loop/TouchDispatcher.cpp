/*
 * Offers each new touch to the layers of the scene from front to back, and remembers by touch id
 * who accepted it. Claimants hear of their touches one by one; AllAtOnce layers get theirs
 * together in one call, after the claimants. The entry made in `begin` steers `move`, and goes
 * when `end` or `cancel` is done with it.
 */
#include "Engine/Loop/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

using TouchMode = Layer::TouchMode;

// Children are walked from last to first. A Watch layer goes ahead of its own children, so it
// hears of a touch even if one of them swallows it; a Swallow or AllAtOnce layer comes after them
// and gets what they leave.
void collectFrontToBack(Node& node, std::vector<Ref<Layer>>& listeners) {
    auto* layer = dynamic_cast<Layer*>(&node);
    const TouchMode mode = layer ? layer->touchMode() : TouchMode::Deaf;
    if (mode == TouchMode::Watch) listeners.emplace_back(layer);
    const auto& children = node.children();
    std::for_each(children.rbegin(), children.rend(),
                  [&](Node* child) { collectFrontToBack(*child, listeners); });
    if (mode == TouchMode::Swallow || mode == TouchMode::AllAtOnce) listeners.emplace_back(layer);
}

}  // namespace

void TouchDispatcher::begin(Node& scene, std::span<const Touch> touches) {
    cancel(touches);  // in case the end of a touch with the same id never came
    Listeners listeners;
    collectFrontToBack(scene, listeners);
    for (const Touch& touch : touches) offer(touch, listeners);
    tellAllAtOnce(touches, &Layer::onTouchesBegan);
}

void TouchDispatcher::move(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        for (Layer* claimant : claimantsOf(touch)) {
            // A claimant that returns true takes the touch for itself, and `tellAllAtOnce` below
            // then finds no other listener for it.
            if (!claimant->isInScene() || !claimant->onTouchMoved(touch)) continue;
            giveAlone(touch, claimant);
            break;
        }
    }
    tellAllAtOnce(touches, &Layer::onTouchesMoved);
}

void TouchDispatcher::end(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        for (Layer* claimant : claimantsOf(touch)) {
            if (claimant->isInScene()) claimant->onTouchEnded(touch);
        }
    }
    tellAllAtOnce(touches, &Layer::onTouchesEnded);
    for (const Touch& touch : touches) followed.erase(touch.id);
}

void TouchDispatcher::cancel(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // Claimants that have left the scene are told as well, unlike in `end`, so that they can
        // drop what they began.
        for (Layer* claimant : claimantsOf(touch)) claimant->onTouchCancelled(touch);
    }
    tellAllAtOnce(touches, &Layer::onTouchesCancelled);
    for (const Touch& touch : touches) followed.erase(touch.id);
}

void TouchDispatcher::cancelAll() {
    while (!followed.empty()) {
        // A copy, as `cancel` erases the entry that it comes from. It holds the touch as it began,
        // or as it was when one claimant took it alone.
        const Touch touch = followed.begin()->second.touch;
        cancel({&touch, 1});
    }
}

// Say the order is a Watch layer, an AllAtOnce layer and a Swallow layer, and both claimants
// accept. The swallower clears the AllAtOnce layer from the entry and ends the search, while the
// watcher stays. The entry is stored even if nobody wanted the touch.
void TouchDispatcher::offer(const Touch& touch, const Listeners& frontToBack) {
    Followed entry{touch, {}, {}};
    for (Layer* listener : frontToBack) {
        if (listener->touchMode() == TouchMode::AllAtOnce) {
            entry.allAtOnce.emplace_back(listener);
        } else if (listener->isInScene() && listener->onTouchBegan(touch)) {
            entry.oneByOne.emplace_back(listener);
            if (listener->touchMode() != TouchMode::Swallow) continue;
            entry.allAtOnce.clear();
            break;
        }
    }
    followed[touch.id] = std::move(entry);
}

// Groups the touches by listener: two fingers on the same layer make one call with both. All
// groups are complete before the first call, so a callback may change `followed`. A touch without
// an entry is skipped.
void TouchDispatcher::tellAllAtOnce(std::span<const Touch> touches,
                                    void (Layer::*tell)(std::span<const Touch>)) {
    using Delivery = std::pair<Ref<Layer>, std::vector<Touch>>;
    std::vector<Delivery> deliveries;
    for (const Touch& touch : touches) {
        const auto found = followed.find(touch.id);
        if (found == followed.end()) continue;
        for (const Ref<Layer>& listener : found->second.allAtOnce) {
            auto delivery =
                std::ranges::find_if(deliveries, [&](auto& each) { return each.first == listener; });
            if (delivery == deliveries.end()) delivery = deliveries.insert(delivery, {listener, {}});
            delivery->second.push_back(touch);
        }
    }
    for (const auto& [listener, itsTouches] : deliveries) {
        if (listener->isInScene()) (listener.get()->*tell)(itsTouches);
    }
}

// Returns a copy, so that callbacks and `giveAlone` may change `followed` while a caller loops
// over the claimants.
TouchDispatcher::Listeners TouchDispatcher::claimantsOf(const Touch& touch) const {
    const auto found = followed.find(touch.id);
    return found == followed.end() ? Listeners{} : found->second.oneByOne;
}

void TouchDispatcher::giveAlone(const Touch& touch, Layer* taker) {
    for (Layer* claimant : claimantsOf(touch)) {
        if (claimant != taker) claimant->onTouchCancelled(touch);
    }
    followed[touch.id] = {touch, {taker}, {}};
}

}  // namespace engine
