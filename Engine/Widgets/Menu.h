#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/MenuItem.h"

namespace engine {

// Holds buttons, placed relative to its position, and follows one finger over them.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }
    bool init(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    // Lines the items up from left to right, centred on the menu's position.
    void alignInRow(float gap);

    bool onTouchBegan(const Touch& touch) override;
    bool onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Point windowPoint) const;
    void press(MenuItem* item);

    Ref<MenuItem> pressedItem;
    bool isFollowing = false;
    bool enabled = true;
};

}  // namespace engine
