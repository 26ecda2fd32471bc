/*
 * Builds one page of the map from the stored progress. init first settles which stage is unlocked
 * and whether that stage and the hero belong to this page, and the items, bars, spring and hero
 * are placed by those answers. The first item also fixes the height at which bars and hero stand,
 * so the menu has to be built before the hero. The position functions are shared with the movies,
 * which start from the places set here.
 */
#include "Classes/Game/Layers/Select/SelectLayer.h"

#include <algorithm>

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Layers/Background/BackLayer.h"
#include "Classes/Game/Sprites/PlayerSprite.h"
#include "Classes/Game/Sprites/Select/CustomSelectItemSprite.h"
#include "Classes/Game/Sprites/Select/StageCaption.h"
#include "Classes/Game/Sprites/SpringSprite.h"
#include "Engine/Core/Format.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/Row.h"

using namespace engine;

namespace {

constexpr float CaptionGap = 10;

}  // namespace

bool SelectLayer::init(int shownWorld, _GameMode mode, bool isUnlocking) {
    world = shownWorld;
    itemScale = platform() == Platform::IPad ? 0.5f : 1;
    unlockedStage = PrivateUserDefault::getUnlockedStage(mode);
    allCleared = unlockedStage > StageCount;
    // Beyond the last stage there is none to stand on, so a plain visit falls back to the last.
    // While unlocking, the value stays one beyond, because unlockedStage - 1 must still name the
    // stage just cleared.
    if (allCleared && !isUnlocking) unlockedStage = StageCount;
    locateHero(isUnlocking);

    setBG();
    setTitle();
    if (!setMenu(isUnlocking)) return false;
    setPlayer(isUnlocking);
    if (onPage) setStageInfo(unlockedStage);
    return true;
}

// With four stages to a world and stage 5 just opened, the hero is still at stage 4: world 1's
// page is active but not onPage, and world 2's is onPage but not active.
void SelectLayer::locateHero(bool isUnlocking) {
    const auto isHere = [this](int stage) {
        return stage >= firstStageOf(world) && stage <= lastStageOf(world);
    };
    onPage = isHere(unlockedStage);
    isActive = isUnlocking ? isHere(unlockedStage - 1) : onPage;
}

void SelectLayer::setBG() { addTagged(BackLayer::create(world - 1), Background); }

void SelectLayer::setTitle() {
    Sprite* word = addTagged(Sprite::create("select_text_world.png"), WorldWord);
    Sprite* number = addTagged(Sprite::create(format("select_text_%d.png", world)), WorldNumber);
    centreInRow({word, number}, {size().width / 2, size().height - 40}, CaptionGap);
}

// The caption is made on the first call and gets a new number on later ones. A page without the
// unlocked stage has none until a stage is touched.
void SelectLayer::setStageInfo(int stage) {
    if (Label* number = child<Label>(StageNumber)) return number->setText(std::to_string(stage));
    StageCaption{StageWord, StageNumber, CaptionGap}.addTo(*this, stage,
                                                           {size().width / 2, size().height - 80});
}

bool SelectLayer::setMenu(bool isUnlocking) {
    Menu* menu = addTagged(Menu::create({}), StageMenu);
    for (int stage = firstStageOf(world); stage <= lastStageOf(world); ++stage) {
        const bool isJustCleared = isUnlocking && stage == unlockedStage - 1;
        // Held locked only where the hero is on the page to open it. When he comes from the world
        // before, its stage is already open as he jumps in.
        const bool isAboutToOpen = isUnlocking && stage == unlockedStage && isActive;
        const bool isFinished = ResultManager::getInstance()->hasStageFinished(stage) && !isJustCleared;

        MenuItem* item = createStageItem(stage, isFinished);
        if (!item) return false;
        item->setEnabled(stage <= unlockedStage && !isAboutToOpen);
        menu->addChild(item, 0, stage);

        if (stage == firstStageOf(world)) {
            itemTopY = item->bounds().maxY();
        } else if (stage <= unlockedStage) {
            addBar(isAboutToOpen ? pushedBackBarX(stage) : barX(stage));
        }
        const bool leadsToNextWorld = isCastleStage(stage) && world < WorldCount;
        // While unlocking, an unfinished castle gets its spring hidden, for callBossClearMovie to
        // reveal; without a spring that movie skips to its end.
        if (leadsToNextWorld && (isFinished || isUnlocking)) addSpring(*item, isFinished);
    }
    return true;
}

MenuItem* SelectLayer::createStageItem(int stage, bool isFinished) {
    const auto picture = [=] { return CustomSelectItemSprite::create(stage, isFinished); };
    CustomSelectItemSprite* normal = picture();
    if (!normal) return nullptr;
    CustomSelectItemSprite* pressed = picture();
    pressed->select();
    CustomSelectItemSprite* locked = picture();
    locked->disable();

    MenuItem* item =
        MenuItem::create(normal, pressed, locked, [this](MenuItem* touched) { stageTouched(touched); });
    item->setScale(itemScale);
    // In a narrow window it would cover its neighbours, also the one on the next page.
    item->setScaleX(std::min(itemScale, columnWidth() / item->size().width));
    item->setAnchor(Anchor::Bottom);
    item->setPosition({calcItemPositionX(stage), calcItemPositionY(stage)});
    return item;
}

void SelectLayer::addBar(float x) {
    Sprite* bar = addTagged(Sprite::create("select_bar.png"), Bar, {x, itemTopY}, Anchor::Top);
    bar->setScaleY(itemScale);
    barSprites.push_back(bar);
}

void SelectLayer::addSpring(const Node& castleItem, bool isShown) {
    SpringSprite* spring = SpringSprite::create();
    if (!spring) return;
    spring->setScale(itemScale);
    spring->setVisible(isShown);
    // Lines up the right edges: an item 125 wide and a spring 45 wide give 40, and 40 + 22.5 =
    // 62.5 is half the item.
    const float offset = (castleItem.bounds().size.width - spring->bounds().size.width) / 2;
    addTagged(spring, Spring, standingPoint(lastStageOf(world)) + Point{offset, 0}, Anchor::Bottom);
}

void SelectLayer::setPlayer(bool isUnlocking) {
    constexpr Point BeyondBottomLeft{-11.5f, -30};
    constexpr Point BesideFlag{17, 0};

    player = addTagged(PlayerSprite::create(), Player, {}, Anchor::Bottom);
    if (!player) return;
    // Each place is where a movie picks him up: beyond the bottom left for JumpIn, beyond the top
    // right for DropIn, beside the flag for the walk to the next stage, and hidden above his
    // stage, where the stars meet.
    if (!isActive) {
        player->setPosition(isUnlocking ? BeyondBottomLeft : beyondTopRight());
    } else if (isUnlocking) {
        player->setPosition(standingPoint(unlockedStage - 1) + BesideFlag);
        player->stay();
    } else {
        player->setPosition(standingPoint(unlockedStage) + Point{0, JumpHeight});
        player->setVisible(false);
    }
}

float SelectLayer::calcItemPositionX(int stage) const {
    const int column = (stage - 1) % StagesPerWorld;
    return (column + 0.5f) * columnWidth();
}

float SelectLayer::columnWidth() const { return size().width / StagesPerWorld; }

float SelectLayer::calcItemPositionY(int stage) {
    constexpr float InTheSea = 35;
    if (worldOf(stage) == 1 || stage == StageCount) return InTheSea;
    return worldOf(stage) == 2 ? 122 : 98;
}

float SelectLayer::barX(int stage) const {
    return (calcItemPositionX(stage - 1) + calcItemPositionX(stage)) / 2;
}

float SelectLayer::pushedBackBarX(int stage) const {
    constexpr float ItemWidth = 125;
    constexpr float Depth = 25;  // from the item's right edge to the bar's middle
    // At scale 1 the bar is 62.5 - 25 = 37.5 to the right of the earlier stage's middle, at scale
    // 0.5 it is 6.25.
    return calcItemPositionX(stage - 1) + ItemWidth * itemScale / 2 - Depth;
}

void SelectLayer::pause() {
    Node::pause();
    // Movie steps run on the hero, the stars, a bar or the spring as well as on the layer, so
    // these must be held too.
    for (Node* each : children()) each->pause();
}
