#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "Engine/Actions/ActionList.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Counted.h"
#include "Engine/Core/Device.h"
#include "Engine/Render/Transform.h"

namespace engine {

struct Brush;
class DrawList;

// A member of the scene graph. Its children's coordinates start at its bottom left corner.
class Node : public Counted {
public:
    static constexpr int NoTag = INT_MIN;

    static Node* create() { return make<Node>(); }
    bool init() { return true; }
    ~Node() override;

    // Children, drawn after their parent by z-order and then in the order added. A null child, as from
    // a `create` that failed, is passed over.
    void addChild(Node* child, int zOrder = 0, int tag = NoTag);
    // Adds the child with its tag as z-order too, and hands it back.
    template <class T>
    T* addTagged(T* child, int tag) {
        addChild(child, tag, tag);
        return child;
    }
    template <class T>
    T* addTagged(T* child, int tag, Point position) {
        if (child) child->setPosition(position);
        return addTagged(child, tag);
    }
    template <class T>
    T* addTagged(T* child, int tag, Point position, Point anchor) {
        if (child) child->setAnchor(anchor);
        return addTagged(child, tag, position);
    }
    // Adds the child without a tag, with that point of it at the position, and hands it back.
    template <class T>
    T* addPlaced(T* child, Point position, Point anchor) {
        if (!child) return nullptr;
        child->setAnchor(anchor);
        child->setPosition(position);
        addChild(child);
        return child;
    }
    // The first child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    const std::vector<Ref<Node>>& children() const { return childList; }
    Node* parent() const { return parentNode; }
    // Also stops the actions and ticks of it and all below it. It lives to the end of the step.
    void removeFromParent();

    int tag() const { return tagNumber; }
    void setTag(int tag) { tagNumber = tag; }
    int zOrder() const { return z; }
    void setZOrder(int zOrder);

    // Placement: the anchor, a point of the node's own box, stands at the position in the parent.
    Point position() const { return place; }
    void setPosition(Point position);
    void setX(float x) { setPosition({x, place.y}); }
    void setY(float y) { setPosition({place.x, y}); }
    // Moves it there at once: a frame between two steps draws it where it is, as it does a new node, and
    // not on its way there.
    void leapTo(Point position);
    Point anchor() const { return anchorPoint; }
    void setAnchor(Point anchor) { anchorPoint = anchor; }
    Size size() const { return contentSize; }
    void setSize(Size size) { contentSize = size; }
    float scaleX() const { return scale.x; }
    float scaleY() const { return scale.y; }
    void setScale(float factor) { scale = {factor, factor}; }
    void setScaleX(float factor) { scale.x = factor; }
    void setScaleY(float factor) { scale.y = factor; }
    float rotation() const { return degrees; }
    void setRotation(float clockwiseDegrees) { degrees = clockwiseDegrees; }

    // The box that it takes up in its parent, scaled and turned.
    Rect bounds() const;
    Transform toWindow() const;

    // Look.
    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }
    // In the scene, and hidden neither itself nor by anything above it.
    bool isShowing() const;
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    std::uint8_t opacity() const { return alpha; }
    void setOpacity(std::uint8_t opacity) { alpha = opacity; }
    // Whether its direct children fade with it.
    void setPassesOpacity(bool passes) { passesOpacity = passes; }

    // Time. Actions and the tick wait until the node has entered the scene.
    void run(Script script) { actions.add(*this, std::move(script)); }
    void stopActions() { actions.stopAll(); }
    // Calls `tick` with the elapsed seconds at that interval, in place of any earlier tick.
    void schedule(float interval, std::function<void(float)> tick);
    void unschedule() { ticker.reset(); }
    // Holds its own actions and tick, not its children's.
    virtual void pause() { paused = true; }
    virtual void resume() { paused = false; }
    bool isInScene() const { return presence != Presence::Outside; }

    // Adds it and its children to the list. `blend`, 0 to 1, is the frame's moment between the last two
    // steps.
    void render(DrawList& list, const Brush& parentBrush, float blend) const;

protected:
    // The first two run after the children's, the last one before theirs.
    virtual void onEnter() {}
    virtual void onEntryFinished() {}
    virtual void onExit() {}

    // Draws the node's own picture, in its own coordinates.
    virtual void draw(DrawList&, const Brush&) const {}
    virtual void renderChildren(DrawList& list, const Brush& brush, float blend) const;
    void setPassesColor(bool passes) { passesColor = passes; }

private:
    friend class SceneSwitcher;
    friend class MainLoop;

    enum class Presence { Outside, Entering, Entered };
    struct Ticker {
        std::function<void(float)> tick;
        float interval;
        std::uint64_t addedInStep;
        float elapsed = 0;
    };

    Node* findChild(int tag) const;
    void insertByZOrder(Ref<Node> child);
    Transform toParentFrom(Point position) const;
    Point blendedPosition(float blend) const;

    void enter();
    void finishEntry();
    void exit();
    void collectBusy(std::vector<Ref<Node>>& busy);
    bool isTimePassing() const { return isInScene() && !paused; }
    void advanceActions(float seconds);
    void advanceTicker(float seconds);

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childList;
    int tagNumber = NoTag;
    int z = 0;
    Presence presence = Presence::Outside;

    Point place;
    Point placeBeforeStep;
    std::uint64_t movedInStep = 0;
    std::uint64_t enteredInStep = 0;
    Point anchorPoint;
    Size contentSize;
    Point scale{1, 1};
    float degrees = 0;

    Color tint = White;
    std::uint8_t alpha = 255;
    bool visible = true;
    bool passesOpacity = false;
    bool passesColor = false;

    ActionList actions;
    std::shared_ptr<Ticker> ticker;
    bool paused = false;
};

}  // namespace engine
