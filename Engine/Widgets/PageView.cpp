/*
 * Shows a page by sliding the row that holds them all. A touch is merely watched until it passes
 * the slack, then drags the row, and its end scrolls to a neighbouring page or back.
 */
#include "Engine/Widgets/PageView.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"

namespace engine {
namespace {

constexpr float TapSlack = 10;      // units that a finger may wander and still press a button
constexpr float TurnDistance = 50;  // units of drag that turn the page
constexpr float ScrollSeconds = 0.35f;

}  // namespace

bool PageView::init() {
    setTouchMode(TouchMode::Watch);
    row = addTagged(Node::create(), 0);
    return true;
}

void PageView::addPage(Node* page) {
    const int index = pageCount();
    // With pages 480 wide, page 2 lies at 960 in the row, and the row at -960 shows it.
    row->addTagged(page, index, {-rowXFor(index), 0});
}

void PageView::setCurrentPage(int index) {
    current = nearestIndex(index);
    row->stopActions();
    row->setX(rowXFor(current));
}

void PageView::scrollToPage(int index) {
    current = nearestIndex(index);
    row->stopActions();
    // Starts fast and eases to rest: half the time covers 0.5 * 1.5 = 0.75 of the way.
    const auto slowDown = [](float share) { return share * (2 - share); };
    row->run(moveTo(ScrollSeconds, {rowXFor(current), 0}, slowDown));
}

void PageView::setEnabled(bool isEnabled) {
    enabled = isEnabled;
    if (!enabled && finger) letGo(current);
}

bool PageView::onTouchBegan(const Touch& touch) {
    if (!enabled || finger || !isShowing()) return false;
    finger = Finger{touch.id, touch.location.x, std::nullopt};
    return true;
}

bool PageView::onTouchMoved(const Touch& touch) {
    if (!isFollowing(touch)) return false;
    const float dragged = touch.location.x - finger->startX;
    if (!finger->rowStartX) {
        if (std::abs(dragged) <= TapSlack) return false;
        // Catches the row where a running scroll has brought it.
        row->stopActions();
        finger->rowStartX = row->position().x;
    }
    row->setX(std::clamp(*finger->rowStartX + dragged, rowXFor(nearestIndex(pageCount())), 0.f));
    return true;
}

void PageView::onTouchEnded(const Touch& touch) {
    if (!isFollowing(touch)) return;
    const float dragged = touch.location.x - finger->startX;
    // The comparisons count as 0 or 1: 60 units to the left adds a page, 60 to the right takes one
    // away.
    letGo(current + (dragged <= -TurnDistance) - (dragged >= TurnDistance));
}

void PageView::onTouchCancelled(const Touch& touch) {
    if (isFollowing(touch)) letGo(current);
}

// Without pages the upper limit is -1, and the outer max still gives 0.
int PageView::nearestIndex(int index) const { return std::max(0, std::min(index, pageCount() - 1)); }

void PageView::letGo(int index) {
    // A touch that never became a drag leaves the row alone, even in mid-scroll.
    if (finger->rowStartX) scrollToPage(index);
    finger.reset();
}

}  // namespace engine
