/*
 * Fills by cropping a sprite to a share of its width. The whole frame is put back before each
 * crop, as a cropped one could not grow again.
 */
#include "Engine/Widgets/ProgressBar.h"

#include <algorithm>

namespace engine {

bool ProgressBar::init(Sprite* picture) {
    if (!picture) return false;
    bar = addTagged(picture, 0, {}, Anchor::BottomLeft);
    wholeFrame = bar->frame();
    setAnchor(Anchor::Centre);
    setSize(bar->size());
    setPercentage(0);
    return true;
}

void ProgressBar::setPercentage(float percentage) {
    percent = percentage > 0 ? std::min(percentage, 100.f) : 0;
    bar->setFrame(wholeFrame);
    bar->crop({size().width * percent / 100, size().height});
}

}  // namespace engine
