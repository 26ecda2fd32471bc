/*
 * Pairs a meter with a text and keeps no percentage of its own: the meter holds the value. A new
 * meter is full while the text reads 0, so setPercentage must give the starting value before
 * updatePercentage is used.
 */
#include "Classes/Game/Sprites/ProgressNode.h"

#include <algorithm>

#include "Classes/App/Look.h"
#include "Classes/Game/Sprites/MeterSprite.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Widgets/Label.h"

using namespace engine;

namespace {

constexpr float Full = 100;

std::string textFor(float percent) { return format("%d%%/100%%", toInt(percent)); }

}  // namespace

bool ProgressNode::init(Color back, Color bar) {
    setParts(back, bar);
    return true;
}

float ProgressNode::getPercentage() const {
    const auto* meter = child<MeterSprite>(Meter);
    return meter ? meter->getPercentage() : 0;
}

void ProgressNode::setPercentage(float percent) {
    showOnMeter(percent);
    // The meter limits its own value, but the text needs the cap here.
    showAsText(std::min(percent, Full));
}

void ProgressNode::updatePercentage(float percent) {
    constexpr float LeastMove = 0.1f;
    percent = std::min(percent, Full);
    // With the meter at 41.7, shown is 41: 40.9 is ignored, 41.3 moves the meter only, and 42.2
    // changes the text too.
    const float shown = std::floor(getPercentage());
    if (percent >= shown + LeastMove || percent == Full) showOnMeter(percent);
    if (percent >= shown + 1) showAsText(percent);
}

void ProgressNode::setParts(Color back, Color bar) {
    MeterSprite* meter = MeterSprite::create("main_progress.png", back, bar);
    const Size meterSize = meter ? meter->size() : Size{};
    addTagged(meter, Meter, meterSize.centre());

    Label* label = Label::create(textFor(0), MainFont);
    label->setScale(0.5f);
    addTagged(label, Text, {0.95f * meterSize.width, meterSize.height}, Anchor::BottomRight);
    // The label's bounds are taken after scaling, so the node is as high as the meter and the
    // half-size text together.
    setSize({meterSize.width, meterSize.height + label->bounds().size.height});
}

void ProgressNode::showOnMeter(float percent) {
    if (auto* meter = child<MeterSprite>(Meter)) meter->setPercentage(percent);
}

void ProgressNode::showAsText(float percent) { child<Label>(Text)->setText(textFor(percent)); }
