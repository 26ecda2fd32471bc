/*
 * Builds buttons, menus and pictures for screens to share, some of them placed from the window's
 * size so that they keep their distance from its edges. A press reaches the caller's function
 * through a MenuItem, directly for a button and after a bounce for a corner icon.
 */
#include "Classes/Game/Sprites/Widgets.h"

#include "Classes/App/CommonFunction.h"

using namespace engine;

Point Widgets::mainButtonPosition() { return {windowSize().width - 87, 68}; }

Sprite* Widgets::tintedSprite(const std::string& frameName, Color tint) {
    Sprite* sprite = Sprite::create(frameName);
    sprite->setColor(tint);
    return sprite;
}

MenuItem* Widgets::button(const std::string& frameName, Point position, std::function<void()> onTouched) {
    return button(Sprite::create(frameName), position, std::move(onTouched));
}

MenuItem* Widgets::button(Sprite* picture, Point position, std::function<void()> onTouched) {
    // The pressed look needs a sprite of its own, as the gray would otherwise tint the normal
    // picture too. It shows the same frame.
    Sprite* pressed = make<Sprite>();
    pressed->setFrame(picture->frame());
    pressed->setColor(Gray);
    MenuItem* item =
        MenuItem::create(picture, pressed, [onTouched = std::move(onTouched)](MenuItem*) { onTouched(); });
    item->setPosition(position);
    return item;
}

Menu* Widgets::choiceMenu(Choice playOn, Choice leave) {
    constexpr Point HalfSpacing{50, 0};
    Menu* menu = Menu::create({});
    // The last argument is the tag by which the item can be found: 0 to play on, 1 to leave. The
    // two stand 100 apart, 50 to either side of the centre.
    menu->addChild(button(playOn.frameName, choiceCentre() + HalfSpacing, std::move(playOn.onTouched)), 0, 0);
    menu->addChild(button(leave.frameName, choiceCentre() - HalfSpacing, std::move(leave.onTouched)), 0, 1);
    return menu;
}

Point Widgets::choiceCentre() { return {windowSize().width - 135, 160}; }

Menu* Widgets::cornerIcon(const std::string& frameName, float scale, Presses presses,
                          std::function<void()> onTouched) {
    constexpr float LeftMargin = 12.5f;
    constexpr float TopMargin = 15;

    Sprite* picture = Sprite::create(frameName);
    auto bounceAndAct = [scale, presses, onTouched = std::move(onTouched)](MenuItem* icon) {
        constexpr float Bounce = 1.2f;  // times its own scale
        // Disabled before the bounce starts, so that a second press during its 0.175 seconds
        // cannot act again. Nothing here enables the icon afterwards.
        if (presses == Presses::One) icon->setEnabled(false);
        // The scales are absolute, so an icon at 0.5 grows to 0.6 and returns to 0.5. The action
        // comes last in the script, and stopping the icon's actions earlier would drop it.
        icon->run(
            sequence(scaleTo(0.1f, Bounce * scale), wait(0.025f), scaleTo(0.05f, scale), call(onTouched)));
    };
    MenuItem* item = MenuItem::create(picture, picture, std::move(bounceAndAct));
    item->setScale(scale);

    Menu* menu = Menu::create({item});
    const Point half = item->bounds().size.centre();
    // Half the icon's size is added so that the margins are measured to its edges and not to its
    // centre.
    menu->setPosition({LeftMargin + half.x, windowSize().height - TopMargin - half.y});
    return menu;
}

Sprite* Widgets::nativeAdFrame(const std::string& frameName, const std::string& heroFrameName, int heroTag) {
    Sprite* frame = Sprite::create(frameName);
    frame->setAnchor(Anchor::BottomRight);
    frame->setPosition({windowSize().width - 5, 10});

    const auto [width, height] = frame->size();
    // The hero's place depends on the frame's size: in a frame of 300 by 100 it is at 51, 45.
    frame->addTagged(Sprite::create(heroFrameName), heroTag, {0.17f * width, height / 2 - 5})->setScale(1.3f);
    return frame;
}

void Widgets::ringEnter() { CommonFunction::myEffectPlayWithFile("SE_Enter.mp3"); }
