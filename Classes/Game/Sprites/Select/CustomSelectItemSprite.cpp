/*
 * Builds a stage's place on the map and plays its changes. The ground is the sprite itself, and
 * the plate, castle, flag, enemies and fog are its children, placed in its coordinates. disable
 * fills the queue of enemies that removeEnemies later empties, so without disable the removal does
 * nothing. standFlag is for a stage created as not cleared, since init already gives a cleared one
 * its flag.
 */
#include "Classes/Game/Sprites/Select/CustomSelectItemSprite.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Sprites/Select/SelectItemSprite.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Format.h"

using namespace engine;

namespace {

Point belowTopOf(const Node& castle, float depth) {
    return {castle.position().x, castle.bounds().maxY() - depth};
}

}  // namespace

bool CustomSelectItemSprite::init(int stage, bool isCleared) {
    if (!initWithFrameName(getSpriteFrameName(stage))) return false;
    // Set before checkBoss, which places the castle by it. On the last stage things stand 8 below
    // the top edge instead of 4.
    topInset = stage == StageCount ? 4 : 0;
    addTagged(SelectItemSprite::create(stage, isCleared), Plate, {size().width / 2, size().height - 45});
    const bool hasCastle = checkBoss(stage, isCleared);
    if (isCleared && !hasCastle) addFlag(top());
    return true;
}

std::string CustomSelectItemSprite::getSpriteFrameName(int stage) {
    switch (stage) {
        // The last stage of a world has its own ground; the others share one by world.
        case lastStageOf(1): return "select_ground_boss_1.png";
        case lastStageOf(2): return "select_scaffold_boss.png";
        case lastStageOf(3): return "select_ground_boss_2.png";
        default: return worldOf(stage) == 1 ? "select_ground.png" : "select_scaffold.png";
    }
}

bool CustomSelectItemSprite::checkBoss(int stage, bool isCleared) {
    constexpr float FlagDepths[WorldCount] = {1, 3, 12};  // below each castle's top
    if (!isCastleStage(stage)) return false;

    const int world = worldOf(stage);
    const Sprite* castle = addTagged(Sprite::create(format("select_castle_%d.png", world)), Castle,
                                     top() - Point{0, topInset}, Anchor::Bottom);
    // The flag is a sibling of the castle, so its foot is measured from the castle's bounds. In
    // world 3 it stands 12 below the castle's top.
    if (isCleared) addFlag(belowTopOf(*castle, FlagDepths[world - 1]));
    return true;
}

void CustomSelectItemSprite::addFlag(Point foot) {
    addTagged(Sprite::create("select_flag.png"), Flag, foot, Anchor::Bottom);
}

void CustomSelectItemSprite::select() {
    if (auto* plate = child<SelectItemSprite>(Plate)) plate->dark();
}

void CustomSelectItemSprite::disable() {
    constexpr float Spacing = 22;
    select();
    // The feet lie at -44, -22, 0, 22 and 44 from the middle, and this order makes the queue run
    // from left to right.
    for (int place : {-2, -1, 0, 1, 2}) {
        const Point foot = top() + Point{place * Spacing, -topInset};
        enemies.emplace_back(addTagged(Sprite::create("main_enemy_1.png"), Enemy, foot, Anchor::Bottom));
    }
}

void CustomSelectItemSprite::standFlag() {
    const Node* castle = child(Castle);
    addFlag(castle ? belowTopOf(*castle, 1) : top());
    if (auto* plate = child<SelectItemSprite>(Plate)) plate->finish();
    showManyFogEffects();
}

void CustomSelectItemSprite::removeEnemies(float totalSeconds) {
    // Five enemies over 2 seconds give 0.4 seconds each. The check also avoids a division by zero.
    if (!enemies.empty()) removeEnemy(totalSeconds / enemies.size());
}

void CustomSelectItemSprite::removeEnemy(float interval) {
    if (enemies.empty()) return;
    // This reference keeps the sprite alive after it leaves both the queue and the scene, as its
    // place and size are still read below.
    const Ref<Sprite> enemy = enemies.front();
    enemies.pop_front();
    enemy->removeFromParent();

    showFogEffect(enemy->position() + Point{0, 0.4f * enemy->size().height});
    CommonFunction::myEffectPlayWithFile("SE_Collapse.wav");
    // Calls itself again after the interval. The first enemy goes at once, and the call that finds
    // the queue empty ends the chain.
    run(sequence(wait(interval), call([this, interval] { removeEnemy(interval); })));
}

void CustomSelectItemSprite::showFogEffect(Point centre) {
    constexpr Color Smoke{204, 204, 204};
    addTagged(Widgets::tintedSprite("select_fog.png", Smoke), Fog, centre)
        ->run(sequence(fadeOut(0.1f), removeSelf()));
}

void CustomSelectItemSprite::showManyFogEffects() {
    constexpr int Puffs = 10;
    constexpr float Margin = 5;
    const Node* castle = child(Castle);
    // Without a castle there is no box to spread the smoke over.
    if (!castle) return;

    const auto within = [](float low, float high) {
        // The margin keeps the puffs' centres off the edges: a side from 20 to 80 gives 25 to 75.
        return float(CommonFunction::getRandomInt(int(low + Margin), int(high - Margin)));
    };
    // The bounds are copied, because the puffs are made later, over 1.5 seconds.
    const auto puff = [this, within, box = castle->bounds()] {
        showFogEffect({within(box.minX(), box.maxX()), within(box.minY(), box.maxY())});
    };
    run(repeat(Puffs, sequence(wait(0.15f), call(puff))));
}
