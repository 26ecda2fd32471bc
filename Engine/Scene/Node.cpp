/*
 * Keeps the scene's tree: its links, placement, entry, exit and drawing. Rendering goes from
 * parent to children and combines each transform, tint and opacity with those handed down. Entry
 * takes two walks, one to enter and one to finish, and a child added later catches up with its
 * parent. Moves and ticks remember the number of their step, which decides whether a move is
 * blended and when a new tick may first run.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <numbers>

#include "Engine/Core/Log.h"
#include "Engine/Loop/StepClock.h"
#include "Engine/Render/DrawList.h"

namespace engine {
namespace {

// Units. Nothing glides this far in one step, so a longer move is drawn where it ends even when it is not
// said to be a leap.
constexpr float LongestGlide = 40;

}  // namespace

Node::~Node() {
    // A child held elsewhere outlives this node, and must not keep a dangling parent.
    for (Node* each : childList) each->parentNode = nullptr;
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (child->parentNode) return ENGINE_FAIL("a node can have only one parent");

    child->parentNode = this;
    child->z = zOrder;
    if (tag != NoTag) child->tagNumber = tag;
    insertByZOrder(child);
    // Under a parent that is still entering, the child only enters here; the parent's own
    // finishing walk completes it.
    if (isInScene()) child->enter();
    if (presence == Presence::Entered) child->finishEntry();
}

void Node::removeFromParent() {
    if (!parentNode) return;
    // Erasing it from the list may drop the last other reference, so this one keeps it alive until
    // the delayed release.
    retain();
    releaseLater();
    exit();
    // The parent is read only after the exit, as a hook there may already have removed this node.
    if (Node* former = std::exchange(parentNode, nullptr)) std::erase(former->childList, this);
}

void Node::setZOrder(int zOrder) {
    z = zOrder;
    if (!parentNode) return;
    Ref<Node> self = this;
    std::erase(parentNode->childList, this);
    parentNode->insertByZOrder(std::move(self));
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(childList, tag, &Node::tag);
    return found == childList.end() ? nullptr : found->get();
}

void Node::insertByZOrder(Ref<Node> child) {
    // Goes behind its equals: a z of 0 added to 0, 0, 1 lands third.
    const auto after = std::ranges::upper_bound(childList, child->z, {}, &Node::zOrder);
    childList.insert(after, std::move(child));
}

void Node::setPosition(Point position) {
    // Only the first move of a step saves the start, so 0 to 5 to 9 in one step glides from 0.
    if (movedInStep != stepClock.number) placeBeforeStep = place;
    movedInStep = stepClock.number;
    place = position;
    // A finger's drag comes between steps, and must not trail behind it.
    if (!stepClock.isStepping) placeBeforeStep = place;
}

void Node::leapTo(Point position) {
    setPosition(position);
    placeBeforeStep = place;
}

Point Node::blendedPosition(float blend) const {
    const bool glides = movedInStep == stepClock.number && enteredInStep != stepClock.number &&
                        place.distanceTo(placeBeforeStep) <= LongestGlide;
    // From 4 to 10 with a blend of 0.25, it is drawn at 10 + (4 - 10) * 0.75 = 5.5.
    return glides ? place + (placeBeforeStep - place) * (1 - blend) : place;
}

Transform Node::toParentFrom(Point position) const {
    Transform transform{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    const Point pivot{anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    // Puts the anchor at the position: a box of 100 by 40, unscaled and anchored at its middle,
    // has its origin at 150, 80 when placed at 200, 100.
    transform.origin = position - transform.direction(pivot);
    return transform;
}

Rect Node::bounds() const { return toParentFrom(place).bounds({}, contentSize); }

Transform Node::toWindow() const {
    return parentNode ? parentNode->toWindow() * toParentFrom(place) : toParentFrom(place);
}

bool Node::isShowing() const { return visible && isInScene() && (!parentNode || parentNode->isShowing()); }

void Node::render(DrawList& list, const Brush& parentBrush, float blend) const {
    if (!visible) return;
    Brush brush{parentBrush.toWindow * toParentFrom(blendedPosition(blend)), multiply(parentBrush.tint, tint),
                multiply(parentBrush.opacity, alpha)};
    draw(list, brush);

    // Its own picture has used the full brush by now; what is not passed on is reset for
    // everything below.
    if (!passesColor) brush.tint = White;
    if (!passesOpacity) brush.opacity = 255;
    renderChildren(list, brush, blend);
}

void Node::renderChildren(DrawList& list, const Brush& brush, float blend) const {
    for (const Node* each : childList) each->render(list, brush, blend);
}

// The three walks below go over copies of the list, because a hook may add or remove children.

void Node::enter() {
    if (presence != Presence::Outside) return;
    presence = Presence::Entering;
    enteredInStep = stepClock.number;
    for (Node* each : std::vector(childList)) {
        // A sibling's hook may have taken this child away since the copy was made.
        if (each->parentNode == this) each->enter();
    }
    onEnter();
}

void Node::finishEntry() {
    if (presence != Presence::Entering) return;
    presence = Presence::Entered;
    for (Node* each : std::vector(childList)) each->finishEntry();
    onEntryFinished();
}

void Node::exit() {
    // The presence changes before the hook runs, so an exit from within the hook does not call it
    // again.
    if (std::exchange(presence, Presence::Outside) != Presence::Outside) onExit();
    stopActions();
    unschedule();
    for (Node* each : std::vector(childList)) each->exit();
}

void Node::schedule(float interval, std::function<void(float)> tick) {
    ticker = std::make_shared<Ticker>(Ticker{std::move(tick), interval, stepClock.number});
}

void Node::collectBusy(std::vector<Ref<Node>>& busy) {
    if (ticker || !actions.isEmpty()) busy.emplace_back(this);
    for (Node* each : childList) each->collectBusy(busy);
}

void Node::advanceActions(float seconds) {
    if (isTimePassing()) actions.advance(seconds);
}

void Node::advanceTicker(float seconds) {
    // A copy, because the tick may unschedule itself.
    const std::shared_ptr<Ticker> running = ticker;
    if (!running || !isTimePassing() || running->addedInStep == stepClock.number) return;
    // Time beyond the interval is handed to the tick and not carried over: at an interval of 0.5,
    // an elapsed 0.6 calls it with 0.6 and counts again from 0.
    running->elapsed += seconds;
    if (running->elapsed >= running->interval - Action::Tolerance)
        running->tick(std::exchange(running->elapsed, 0));
}

}  // namespace engine
