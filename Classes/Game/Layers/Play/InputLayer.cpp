/*
 * Reports each beginning to the delegate, but moves and ends only for the finger that began last.
 */
#include "Classes/Game/Layers/Play/InputLayer.h"

#include <algorithm>

using namespace engine;

bool InputLayer::init() {
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void InputLayer::onTouchesBegan(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // The last touch in the span wins. If fingers 3 and 5 land together, both beginnings are
        // reported, but only 5 is followed, and lifting 3 reports nothing.
        trackedTouchId = touch.id;
        if (delegate) delegate->touchBegan(touch.location);
    }
}

void InputLayer::onTouchesMoved(std::span<const Touch> touches) {
    reportTracked(touches, &InputLayerDelegate::touchMoved);
}

void InputLayer::onTouchesEnded(std::span<const Touch> touches) {
    reportTracked(touches, &InputLayerDelegate::touchEnded);
}

void InputLayer::onTouchesCancelled(std::span<const Touch> touches) {
    reportTracked(touches, &InputLayerDelegate::touchEnded);
}

void InputLayer::reportTracked(std::span<const Touch> touches,
                               void (InputLayerDelegate::*report)(const Point&)) const {
    // The followed finger may be absent from this batch, and then nothing is reported.
    const auto tracked = std::ranges::find(touches, trackedTouchId, &Touch::id);
    if (delegate && tracked != touches.end()) (delegate->*report)(tracked->location);
}
