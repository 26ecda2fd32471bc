#include "Classes/Game/Layers/Background/BackGroundsLayer.h"

#include <algorithm>

#include "Classes/Game/Layers/Background/BackLayer.h"
#include "Classes/Game/Model/StageMetrics.h"

using namespace engine;

bool BackGroundsLayer::init(int type, Rect shown) {
    view = shown;
    currentType = type;
    setBackLayer(type, 0, Current);
    return true;
}

float BackGroundsLayer::slideInX() const { return std::max(StageMetrics::UsualWidth, view.maxX()); }

void BackGroundsLayer::update(float dt, float weight) {
    if (auto* current = child<BackLayer>(Current)) current->update(dt, weight);
    auto* next = child<BackLayer>(Next);
    if (next && next->position().x < slideInX()) next->updateSlowly(dt, weight);
}

// An area of the same background goes on with the one shown: one that slid in over it would cut its scenery
// off at a straight edge, as in a castle, which is of one background throughout.
void BackGroundsLayer::setNextLayer(int type) {
    if (child(Next) || type == currentType) return;
    nextType = type;
    setBackLayer(type, view.maxX(), Next);
}

void BackGroundsLayer::moveLayers(float x) {
    Node* next = child(Next);
    if (!next || x > slideInX()) return;
    next->setX(x);
    if (x <= 0) replaceFirstLayer();
}

void BackGroundsLayer::ringThunder() {
    if (auto* current = child<BackLayer>(Current)) current->ringThunder();
}

void BackGroundsLayer::setBackLayer(int type, float x, Tag tag) {
    if (!child(tag)) addTagged(BackLayer::create(type, view), tag, {x, 0});
}

void BackGroundsLayer::replaceFirstLayer() {
    if (Node* current = child(Current)) current->removeFromParent();
    if (Node* next = child(Next)) {
        currentType = nextType;
        next->setTag(Current);
        next->setZOrder(Current);
    }
}
