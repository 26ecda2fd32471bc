/*
 * Tints one neutral frame to show a stage's state and writes the caption in its middle. finish
 * changes only the tint, so the caption stays.
 */
#include "Classes/Game/Sprites/Select/SelectItemSprite.h"

#include "Classes/Game/Sprites/Select/StageCaption.h"
#include "Engine/Scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr Color OpenTint{135, 169, 43};
constexpr Color ClearedTint{235, 96, 68};

}  // namespace

bool SelectItemSprite::init(int stage, bool isCleared) {
    if (!initWithFrameName("select_stage_frame.png")) return false;
    setColor(isCleared ? ClearedTint : OpenTint);
    StageCaption{.wordTag = Caption, .numberTag = Caption}.addTo(*this, stage, size().centre());
    return true;
}

void SelectItemSprite::dark() {
    constexpr std::uint8_t ShadeOpacity = 51;
    // Black at 20% (51 of 255) laid over the whole plate, which leaves the plate's own tint
    // untouched.
    addTagged(ColorLayer::create(Black, ShadeOpacity, {{}, size()}), Shade);
}

void SelectItemSprite::finish() { setColor(ClearedTint); }
