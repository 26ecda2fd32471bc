/*
 * Builds the title screen and leads on to the map. init adds the scenery, the menus and, once
 * everything has been finished in normal mode, a lantern button. Entering the screen starts the
 * tune and a long wait, after which the helicopter comes to life. From then on its sound follows
 * the sound toggle until the screen is left. A title shown at launch builds some tables early and
 * skips the splash advertisement that other visits get.
 */
#include "Classes/Game/Scenes/TitleScene.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/App/NativeInterface.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/Services/TrigonManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/ShareText.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Scene/ColorLayer.h"
#include "Engine/Widgets/MenuToggle.h"

using namespace engine;

namespace {

enum SoundState { SoundOn, SoundOff };  // the toggle's pictures, in order

}  // namespace

Scene* TitleScene::sceneWithStartingUp(bool startingUp) {
    return sceneAround(createWithStartingUp(startingUp), SceneTags::TitleTag);
}

bool TitleScene::initWithStartingUp(bool startingUp) {
    isStartingUp = startingUp;
    // The scenery comes before the logo, which lines itself up with the island.
    addScenery();
    addHelicopter();
    addLogo();
    addStartMenu();
    addIconMenu();

    ResultManager::getInstance()->loadData(_GameMode::ModeNormal);
    if (isStartingUp) TrigonManager::getInstance();  // builds its tables now, not in the middle of play
    // This answer rests on the results loaded just above, so the two must keep their order.
    if (ResultManager::getInstance()->hasAllFinished()) addLanternMenu();
    return true;
}

void TitleScene::addScenery() {
    const auto [width, height] = size();
    // On an iPad both clouds sit 50 lower.
    const float cloudOffset = targetPlatform == Platform::IPad ? -50 : 0;

    addTagged(ColorLayer::create(SkyColors[0]), Sky);
    addTagged(Sprite::create("main_bg_sea.png"), Sea, {width / 2, 0}, Anchor::Bottom);
    addTagged(Sprite::create("title_cloud.png"), Cloud, {0.37f * width, 0.475f * height + cloudOffset});
    // Both clouds carry the same tag, so a lookup by tag cannot tell them apart.
    addTagged(Sprite::create("title_cloud.png"), Cloud, {0.87f * width, 0.6f * height + cloudOffset})
        ->setScale(0.75f);
    addTagged(Sprite::create("title_objects.png"), Island, {width, 0}, Anchor::BottomRight);
}

void TitleScene::addHelicopter() {
    const Point left{10, 0.53f * size().height};
    const Size body =
        addTagged(Sprite::create("title_helicopter.png"), Helicopter, left, Anchor::Left)->size();
    // The propellers share the body's point and left anchor, so all three pictures line up at
    // their left edges without offsets of their own.
    addTagged(Sprite::create("title_propeller_1.png"), Propeller, left, Anchor::Left);
    addTagged(Sprite::create("title_tail_propeller_1.png"), TailPropeller, left, Anchor::Left);
    // The offset is a share of the body's size: a body of 200 by 100 puts the hero's centre 66 to
    // the right of the body's left edge and 23 below its middle.
    addTagged(Sprite::create("title_char.png"), Hero, left + Point{0.33f * body.width, -0.23f * body.height});
}

void TitleScene::addLogo() {
    // The logo starts at the island's left edge, wherever the island's width puts that.
    const Point left{child(Island)->bounds().minX(), 0.825f * size().height};
    Sprite* logo = addTagged(Sprite::create("title_title_jp.png"), Logo, left, Anchor::Left);
    if (targetPlatform == Platform::IPad) logo->setScale(0.85f);
}

void TitleScene::addStartMenu() {
    MenuItem* start = Widgets::button("title_btn_start_jp.png", Widgets::mainButtonPosition(), [this] {
        // Disabled at the first touch, so that another touch during the fade cannot open a second
        // map. The button is looked up by tag because it does not exist yet when this callback is
        // made.
        child(StartMenu)->child<MenuItem>(StartButton)->setEnabled(false);
        startTouched();
    });
    start->setTag(StartButton);
    addTagged(Menu::create({start}), StartMenu);
}

void TitleScene::addIconMenu() {
    constexpr float Gap = 10;  // between the icons, and from the window's edges

    MenuToggle* sound = MenuToggle::create(
        {Sprite::create("title_icon_sound.png"), Widgets::tintedSprite("title_icon_sound.png", Gray)},
        [this](MenuItem*) { soundTouched(); });
    // The saved setting picks the picture, so the toggle shows the right state from the start.
    sound->setIndex(PrivateUserDefault::getSound() ? SoundOn : SoundOff);
    sound->setTag(SoundToggle);
    MenuItem* share = Widgets::button("title_icon_twitter.png", {}, [this] { twitterTouched(); });
    share->setTag(ShareButton);
    MenuItem* ranking = Widgets::button("title_icon_ranking.png", {}, [this] { rankingTouched(); });
    ranking->setTag(RankingButton);

    Menu* menu = Menu::create({sound, share, ranking});
    menu->alignInRow(Gap);
    const Size icon = sound->size();
    // The sound icon's width stands for all three. With icons 40 wide the row is (40 + 10) * 3 -
    // 10 = 140, as the last icon has no gap after it. Its centre then goes to 10 + 70 = 80, which
    // leaves a gap of 10 at the window's left edge.
    const float rowWidth = (icon.width + Gap) * menu->children().size() - Gap;
    addTagged(menu, IconMenu, {Gap + rowWidth / 2, size().height - Gap - icon.height / 2});
}

void TitleScene::addLanternMenu() {
    MenuItem* lantern = Widgets::button("title_btn_lantern.png", {}, [this] { lanternTouched(); });
    // Shares the start button's height, with its centre 100 to the left.
    addTagged(Menu::create({lantern}), LanternMenu, Widgets::mainButtonPosition() - Point{100, 0});
}

void TitleScene::onEnter() {
    NativeInterface::attachAdRectangle();
    NativeInterface::confirmNeedToDisplayAd();
    NativeInterface::showIconAd(AdLayout::Title);
}

void TitleScene::onEntryFinished() {
    constexpr float SecondsToHelicopter = 43;
    constexpr float SecondsToSplashAd = 0.45f;

    // The wait belongs to this screen and starts afresh on each entry, so the helicopter stands
    // still for the first 43 seconds.
    run(sequence(wait(SecondsToHelicopter), call([this] { startAnimation(); })));
    SoundManager::getInstance()->startBgm(SceneTags::TitleTag);
    // At launch the tune and the helicopter's wait are set up, but neither the splash
    // advertisement nor the second request for the icon advertisement follows.
    if (isStartingUp) return;
    run(sequence(wait(SecondsToSplashAd), call(showTitleSplashAd)));
    NativeInterface::showIconAd(AdLayout::Title);
}

// The helicopter's sound loops, so it would otherwise go on into the next screen.
void TitleScene::onExit() { CommonFunction::stopAllMyEffects(); }

void TitleScene::showTitleSplashAd() { NativeInterface::showAdSplash(AdLayout::Title); }

void TitleScene::startAnimation() {
    spin(Propeller, "title_propeller_%d.png");
    spin(TailPropeller, "title_tail_propeller_%d.png");
    // Raised before the sound is asked for, since startHelicopterSound does nothing without it. It
    // is never lowered, which lets soundTouched bring the loop back later.
    isHelicopterFlying = true;
    startHelicopterSound();
}

void TitleScene::startHelicopterSound() const {
    if (isHelicopterFlying) CommonFunction::myEffectPlayWithFile("SE_Helicopter.mp3", /*loops=*/true);
}

void TitleScene::spin(Tag propeller, const char* framePattern) {
    constexpr float SecondsPerFrame = 0.005f;
    if (Node* blades = child(propeller)) {
        // Four frames of 0.005 seconds make one round in 0.02 seconds.
        blades->run(forever(CommonFunction::createAnimate(framePattern, 1, 4, SecondsPerFrame)));
    }
}

void TitleScene::startTouched(_GameMode mode) {
    Widgets::ringEnter();
    startGame(mode);
}

void TitleScene::startGame(_GameMode mode) {
    constexpr float FadeSeconds = 0.8f;
    // The map is opened without its unlocking movie, which belongs to the visit after a first
    // clear.
    mainLoop().showScene(SelectScene::createScene(mode, /*unlocking=*/false), FadeSeconds);
}

void TitleScene::soundTouched() {
    const Node* icons = child(IconMenu);
    const auto* toggle = icons ? icons->child<MenuToggle>(SoundToggle) : nullptr;
    if (!toggle) return;
    // The toggle's index is read as the state the player has just chosen, not the one before the
    // touch.
    const bool isOn = toggle->index() == SoundOn;
    PrivateUserDefault::setSound(isOn);
    // A tune that was started with the sound off counts as playing, and would not start again.
    SoundManager::getInstance()->stopBgm();
    if (isOn) {
        SoundManager::getInstance()->startBgm(SceneTags::TitleTag);
        // Silent if the helicopter has not started yet; startAnimation will then begin the sound
        // itself.
        startHelicopterSound();
    } else {
        // Switching off ends the helicopter's loop along with the other effects, but its
        // propellers go on turning.
        CommonFunction::stopAllMyEffects();
    }
}

void TitleScene::twitterTouched() {
    Widgets::ringEnter();
    NativeInterface::launchTwitter(shareText(targetPlatform).c_str());
}

void TitleScene::rankingTouched() {
    Widgets::ringEnter();
    NativeInterface::leaderBoard();
}

void TitleScene::lanternTouched() {
    Widgets::ringEnter();
    NativeInterface::launchLantern();
}
