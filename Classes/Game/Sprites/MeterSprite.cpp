/*
 * The sprite itself is the background, and a progress bar made from the same frame in another tint
 * lies over it. The frame is loaded first because setProgress centres the bar by the sprite's
 * size.
 */
#include "Classes/Game/Sprites/MeterSprite.h"

#include "Classes/Game/Sprites/Widgets.h"

using namespace engine;

bool MeterSprite::init(const std::string& frameName, Color back, Color bar) {
    if (!initWithFrameName(frameName)) return false;
    setColor(back);
    setProgress(Widgets::tintedSprite(frameName, bar));
    return true;
}

float MeterSprite::getPercentage() const {
    const ProgressBar* bar = getProgress();
    return bar ? bar->percentage() : 0;
}

void MeterSprite::setPercentage(float percent) {
    if (ProgressBar* bar = getProgress()) bar->setPercentage(percent);
}

void MeterSprite::setProgress(Sprite* picture) {
    addTagged(ProgressBar::create(picture), Bar, size().centre());
    setPercentage(100);
}
