/*
 * Builds the picture of a cleared stage in one pass, then leaves it still except for the stamp.
 * Scenery is placed by fractions of the layer's width, and the two text rows hang one below the
 * other from the title. A boss stage also gets its castle and a stump that starts hidden. When the
 * layer's entry has finished, that stump is revealed and shrinks into place.
 */
#include "Classes/Game/Layers/ClearLayer.h"

#include <algorithm>

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Sprites/Terrain/GroundNode.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/ColorLayer.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Row.h"

using namespace engine;

namespace {

constexpr float GroundHeight = 130;
// Figures, flag and castle stand at 126, so their feet sink 4 units into the ground instead of
// touching its edge.
constexpr float StandingY = GroundHeight - 4;

}  // namespace

bool ClearLayer::init(int stage, int trials) {
    // Set before setSprites, which reads it to decide on the castle; onEntryFinished reads it
    // again later.
    isBossStage = isCastleStage(stage);
    setBG();
    setSprites(stage, trials);
    return true;
}

void ClearLayer::setBG() { addTagged(ColorLayer::create(SkyColors[0]), Sky); }

void ClearLayer::setSprites(int stage, int trials) {
    addScenery();
    addTexts(stage, trials);
    if (isBossStage) addCastleAndStump(worldOf(stage));
}

void ClearLayer::addScenery() {
    const float width = size().width;
    addTagged(Widgets::tintedSprite("main_bg_mountain.png", MountainColors[0]), Mountain,
              {0.67f * width, 110}, Anchor::Bottom);
    addTagged(Sprite::create("main_cloud.png"), Cloud, {0.15f * width, 220})->setScale(0.7f);
    addTagged(Sprite::create("main_cloud.png"), Cloud, {0.88f * width, 270})->setScale(0.5f);
    addTagged(GroundNode::create(width, GroundHeight), Ground);
    addTagged(Sprite::create("main_goal_flag.png"), GoalFlag, {0.25f * width, StandingY}, Anchor::Bottom);
    addTagged(Sprite::create("main_char_goal_1.png"), Hero, {width / 2, StandingY}, Anchor::Bottom);
    addTagged(Sprite::create("main_goal_princess.png"), Princess, {width / 2 + 30, StandingY},
              Anchor::Bottom);
}

void ClearLayer::addTexts(int stage, int trials) {
    const Sprite* title = addTagged(Sprite::create("ending_title_jp.png"), Title,
                                    {size().width / 2, size().height - 20}, Anchor::Top);

    Sprite* stageCaption = addTagged(Sprite::create("ending_text_stage.png"), StageCaption);
    Label* stageNumber = addTagged(Label::create(std::to_string(stage), EndingFont), StageNumber);
    Sprite* clearCaption = addTagged(Sprite::create("ending_text_clear.png"), ClosingCaption);
    centreBelow(title, 16, {stageCaption, stageNumber, clearCaption});

    Sprite* triesCaption = addTagged(Sprite::create("ending_text_try.png"), TriesCaption);
    Label* tries = addTagged(Label::create(std::to_string(trials), EndingFont), Tries);
    tries->setScale(0.9f);
    Sprite* timesCaption = addTagged(Sprite::create("ending_text_time.png"), ClosingCaption);
    // This row takes its height from the caption above, so the first row must already be in place.
    centreBelow(stageCaption, 14, {triesCaption, tries, timesCaption});
}

void ClearLayer::centreBelow(const Node* above, float gap, const std::vector<Node*>& row) const {
    // Only the first node's height counts. If the node above ends at y 300, a gap of 16 and a
    // first node 40 high put the row's centre at 300 - 16 - 20 = 264.
    centreInRow(row, {size().width / 2, above->bounds().minY() - gap - row.front()->size().height / 2});
}

void ClearLayer::addCastleAndStump(int world) {
    const auto [width, height] = size();
    // The castle of the world numbered WorldCount stands 10 units lower than the others, at 116.
    const float sunk = world == WorldCount ? 10 : 0;
    addTagged(Sprite::create(format("select_castle_%d.png", world)), Castle, {width - 40, StandingY - sunk},
              Anchor::BottomRight);

    Sprite* stump =
        addTagged(Sprite::create("ending_stump.png"), Stump, {0.125f * width, (height + StandingY) / 2});
    stump->setRotation(-10);
    stump->setVisible(false);
}

void ClearLayer::onEntryFinished() {
    if (isBossStage) showStump();
}

void ClearLayer::showStump() {
    Sprite* stump = child<Sprite>(Stump);
    // Stages without a boss have no stump, so a call for them does nothing.
    if (!stump) return;

    const float widest = 0.24f * size().width;
    // Shrinks a wide stump but never enlarges a small one. In a layer 1000 wide the limit is 240,
    // so bounds 300 wide give 0.8, and the stamp falls from 4 to 0.8. The bounds must be read
    // before the starting scale is set.
    const float scale = std::min(1.f, widest / stump->bounds().size.width);
    stump->setOpacity(0);
    stump->setVisible(true);
    stump->setScale(5 * scale);
    stump->run(together(fadeIn(0.25f), scaleTo(0.25f, scale)));
    CommonFunction::myEffectPlayWithFile("SE_Star.mp3");
}
