/*
 * Shows one of three child pictures, chosen by the enabled and held flags. Pictures become
 * children through adopt and get their roles through setPictures; showState then has to run after
 * each change of role or flag.
 */
#include "Engine/Widgets/MenuItem.h"

namespace engine {

bool MenuItem::init(Node* normalOne, Node* pressedOne, Node* disabledOne, Handler onActivated) {
    if (!normalOne) return false;
    setAnchor(Anchor::Centre);
    setPassesColor(true);
    setPassesOpacity(true);
    handler = std::move(onActivated);
    setPictures(adopt(normalOne), adopt(pressedOne), adopt(disabledOne));
    return true;
}

void MenuItem::setEnabled(bool isEnabled) {
    enabled = isEnabled;
    showState();
}

void MenuItem::setPressed(bool isPressed) {
    held = isPressed;
    showState();
}

bool MenuItem::takesTouchAt(Point windowPoint) const {
    return enabled && isShowing() && Rect{{}, size()}.contains(toWindow().undo(windowPoint));
}

void MenuItem::activate() {
    if (handler) handler(this);
}

Node* MenuItem::adopt(Node* picture) {
    // A picture given for two roles comes here twice, and must not be added again.
    if (!picture || picture->parent() == this) return picture;
    picture->setAnchor(Anchor::BottomLeft);
    picture->setVisible(false);
    addChild(picture);
    return picture;
}

void MenuItem::setPictures(Node* normalOne, Node* pressedOne, Node* disabledOne) {
    // showState reaches only the present three, so a picture that loses its role would otherwise
    // stay visible.
    for (Node* former : {normal, pressed, disabled}) {
        if (former) former->setVisible(false);
    }
    normal = normalOne;
    pressed = pressedOne ? pressedOne : normal;
    disabled = disabledOne ? disabledOne : normal;
    setSize(normal->size());
    showState();
}

void MenuItem::showState() {
    // Disabled outranks held: an item disabled while pressed shows its disabled picture.
    const Node* shown = !enabled ? disabled : held ? pressed : normal;
    for (Node* picture : {normal, pressed, disabled}) picture->setVisible(picture == shown);
}

}  // namespace engine
