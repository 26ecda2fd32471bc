/*
 * Steps a button through a list of pictures, all adopted as hidden children at the start, by
 * making the current one the base class's normal picture. Of three, the last leads back to the
 * first.
 */
#include "Engine/Widgets/MenuToggle.h"

namespace engine {

bool MenuToggle::init(std::vector<Node*> states, Handler onActivated) {
    pictures = std::move(states);
    for (Node* picture : pictures) adopt(picture);
    return !pictures.empty() && MenuItem::init(pictures.front(), nullptr, nullptr, std::move(onActivated));
}

void MenuToggle::setIndex(int index) {
    current = static_cast<int>(index % pictures.size());
    setPictures(pictures[current], nullptr, nullptr);
}

void MenuToggle::activate() {
    setIndex(current + 1);
    MenuItem::activate();
}

}  // namespace engine
