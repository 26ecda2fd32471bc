/*
 * Follows a finger from item to item, keeping the one under it pressed, and activates the item
 * where it is lifted. A touch is taken only if it begins on an item that accepts it.
 */
#include "Engine/Widgets/Menu.h"

#include "Engine/Widgets/Row.h"

namespace engine {

bool Menu::init(const std::vector<MenuItem*>& items) {
    setTouchMode(TouchMode::Swallow);
    for (MenuItem* item : items) addChild(item);
    return true;
}

void Menu::alignInRow(float gap) { centreInRow({children().begin(), children().end()}, {}, gap); }

bool Menu::onTouchBegan(const Touch& touch) {
    if (isFollowing) return false;
    press(itemAt(touch.location));
    isFollowing = pressedItem != nullptr;
    return isFollowing;
}

bool Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
    return false;
}

void Menu::onTouchEnded(const Touch& touch) {
    // Released first, so that the handler finds nothing pressed and the menu free for another
    // touch.
    onTouchCancelled(touch);
    if (MenuItem* item = itemAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    press(nullptr);
    isFollowing = false;
}

MenuItem* Menu::itemAt(Point windowPoint) const {
    // Disabling the menu during a touch also ends here: the next move releases the item, and
    // lifting activates nothing.
    if (!enabled) return nullptr;
    for (Node* each : children()) {
        auto* item = dynamic_cast<MenuItem*>(each);
        if (item && item->takesTouchAt(windowPoint)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressedItem) pressedItem->setPressed(false);
    pressedItem = item;
    if (pressedItem) pressedItem->setPressed(true);
}

}  // namespace engine
