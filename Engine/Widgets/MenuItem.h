#pragma once

#include <functional>

#include "Engine/Scene/Node.h"

namespace engine {

// A button in a menu, anchored at its centre and as large as its normal picture.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem*)>;

    // The normal picture stands in for a pressed or disabled one that is null, and may be given for them too.
    static MenuItem* create(Node* normal, Node* pressed, Handler handler) {
        return create(normal, pressed, nullptr, std::move(handler));
    }
    static MenuItem* create(Node* normal, Node* pressed, Node* disabled, Handler handler) {
        return make<MenuItem>(normal, pressed, disabled, std::move(handler));
    }
    bool init(Node* normal, Node* pressed, Node* disabled, Handler handler);

    Node* normalPicture() const { return normal; }
    Node* disabledPicture() const { return disabled; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    void setPressed(bool isPressed);

    bool takesTouchAt(Point windowPoint) const;
    virtual void activate();

protected:
    // Makes the picture a hidden child that lies on the item's box.
    Node* adopt(Node* picture);
    void setPictures(Node* normalOne, Node* pressedOne, Node* disabledOne);

private:
    void showState();

    Node* normal = nullptr;
    Node* pressed = nullptr;
    Node* disabled = nullptr;
    Handler handler;
    bool enabled = true;
    bool held = false;
};

}  // namespace engine
