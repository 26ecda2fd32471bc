/*
 * Adds the word and the number to the parent as two children, then lines them up around the
 * centre.
 */
#include "Classes/Game/Sprites/Select/StageCaption.h"

#include "Classes/App/Look.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Row.h"

using namespace engine;

void StageCaption::addTo(Node& parent, int stage, Point centre) const {
    constexpr float NumberScale = 0.368f;  // makes the digits as high as the word

    Sprite* word = parent.addTagged(Sprite::create("select_stage_text.png"), wordTag);
    Label* number = parent.addTagged(Label::create(std::to_string(stage), MainFont), numberTag);
    number->setScale(NumberScale);
    // Comes after the scaling, so that the row is laid out with the digits at their final size.
    centreInRow({word, number}, centre, gap);
}
