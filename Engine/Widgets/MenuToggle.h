#pragma once

#include "Engine/Widgets/MenuItem.h"

namespace engine {

// A button that moves on to its next picture with every press, before its handler runs.
class MenuToggle : public MenuItem {
public:
    static MenuToggle* create(std::vector<Node*> states, Handler handler) {
        return make<MenuToggle>(std::move(states), std::move(handler));
    }
    bool init(std::vector<Node*> states, Handler handler);

    int index() const { return current; }
    void setIndex(int index);

    void activate() override;

private:
    std::vector<Node*> pictures;
    int current = 0;
};

}  // namespace engine
