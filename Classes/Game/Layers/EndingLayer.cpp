/*
 * Lays out the result panel once, with a veil behind a frame that carries everything else. Whether
 * the stage was cleared chooses the title, the sound and the two figures, while the percentage and
 * the tries are shown either way. Positions are taken from the frame's own size, so the frame has
 * to exist before its contents. The percentage is the one part that moves, and entering and
 * leaving the scene switch the ads.
 */
#include "Classes/Game/Layers/EndingLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Engine/Scene/ColorLayer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Row.h"

using namespace engine;

namespace {

// The row's last node is a unit. It gets a slot wider than itself, and stands toward that slot's right.
void centreWithUnit(const std::vector<Node*>& row, Point centre) {
    Node* unit = row.back();
    const float unitWidth = unit->size().width;
    // A unit 40 wide gets a slot of 50. The row is centred 5 units further left, which leaves the
    // row and its wider slot centred together.
    const float slotWidth = 1.25f * unitWidth;
    centreInRow(row, centre - Point{(slotWidth - unitWidth) / 2, 0});
    // Reads the left edge that centreInRow has just given the unit, so it must come after it. For
    // a unit 40 wide, x becomes that edge plus 37.5.
    unit->setX(unit->bounds().minX() + 0.75f * slotWidth);
}

}  // namespace

bool EndingLayer::init(bool isCleared, int percent, int tries) {
    setBG();
    setFrame(isCleared, percent, tries);
    return true;
}

void EndingLayer::setBG() {
    constexpr std::uint8_t VeilOpacity = 127;
    addTagged(ColorLayer::create(Black, VeilOpacity), Veil);
}

void EndingLayer::setFrame(bool isCleared, int percent, int tries) {
    // The add methods below and standingY all use this pointer, which is null until here.
    frame = addTagged(Sprite::create("result_frame.png"), Frame, size().centre());
    addTitle(isCleared ? "result_title_gameclear.png" : "result_title_gameover.png");
    addPercentRow(percent);
    CommonFunction::myEffectPlayWithFile(isCleared ? "SE_Success.mp3" : "SE_Fail.mp3");
    if (isCleared) {
        addFigure(Side::Left, "main_char_goal_1.png", "result_shadow_char_goal.png");
        addFigure(Side::Right, "main_goal_princess.png", "result_shadow_princess.png");
    } else {
        addFigure(Side::Left, "main_char_die_1.png", "result_shadow_char_die.png");
        addFigure(Side::Right, "main_char_die_1.png", "result_shadow_char_die.png");
    }
    addTriesRow(tries);
}

void EndingLayer::addTitle(const std::string& frameName) {
    Sprite* title = Sprite::create(frameName);
    const auto [width, height] = frame->size();
    // A title 40 high has its centre 58 units below the frame's top.
    frame->addTagged(title, Title, {width / 2, height - 1.45f * title->size().height});
}

void EndingLayer::addPercentRow(int percent) {
    constexpr Color Red{230, 0, 18};

    Label* number =
        frame->addTagged(Label::create(std::to_string(percent), MainFont), Percent, {}, Anchor::Bottom);
    number->setColor(Red);
    Sprite* sign = frame->addTagged(Sprite::create("result_str_per.png"), PercentSign, {}, Anchor::Bottom);
    centreWithUnit({number, sign}, {frame->size().width / 2, standingY()});

    // The scale changes only after the row is laid out, so the starting size of 5 has no part in
    // the spacing. The number fades in while shrinking to 0.5, then springs back to 1, the size it
    // was laid out at.
    number->setScale(5);
    number->setOpacity(0);
    number->run(sequence(together(fadeIn(0.25f), scaleTo(0.25f, 0.5f)), scaleTo(0.1f, 1)));
}

void EndingLayer::addFigure(Side side, const std::string& frameName, const std::string& shadowFrameName) {
    constexpr float Margin = 25;

    Sprite* figure = Sprite::create(frameName);
    const Point half = figure->size().centre();
    const float inset = Margin + half.x;
    // In a frame 400 wide, a figure 60 wide is centred at x 55 on the left or 345 on the right,
    // which leaves 25 units to the edge. Raising the centre by half the height puts its feet on
    // the standing line.
    const Point centre{side == Side::Left ? inset : frame->size().width - inset, standingY() + half.y};
    frame->addTagged(figure, Figure, centre);
    frame->addTagged(Sprite::create(shadowFrameName), Shadow, centre);
}

void EndingLayer::addTriesRow(int tries) {
    Sprite* caption = frame->addTagged(Sprite::create("result_str_try_count_jp.png"), TriesCaption);
    Label* number = frame->addTagged(Label::create(std::to_string(tries), MainFont), Tries);
    number->setColor(Black);
    number->setScale(0.5f);
    Sprite* unit = frame->addTagged(Sprite::create("result_str_count.png"), TriesUnit);
    centreWithUnit({caption, number, unit}, {frame->size().width / 2, 0.15f * frame->size().height});
}

void EndingLayer::onEnter() { NativeInterface::attachAdRectangle(); }

// Goes back to the same ad layout as the help and pause overlays do when they leave.
void EndingLayer::onExit() { NativeInterface::showIconAd(AdLayout::Default); }
