/*
 * Passes the events of a run on to the play layer (delegate) and the object layer
 * (objectsDelegate), skipping whichever is null, so a run can go on with no view attached. It also
 * keeps one murderer. setMurdererObject stores its identity, and reportObjectsCollision later
 * turns that into a rectangle through getMurdererRect.
 */
#include "Classes/Game/Logic/PlayerLogic.h"
#include "Classes/Game/Manager/DataManager.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"

void DataManager::setPlayerPosition(const engine::Point& onScreen) {
    if (delegate) delegate->setPlayerPosition(onScreen);
}

void DataManager::setPlayerPositionX(float onScreen) {
    if (delegate) delegate->setPlayerPositionX(onScreen);
}

void DataManager::updatePercentage(float percent) {
    if (delegate) delegate->updatePercentage(percent);
}

// Needs a non-zero total. With a total of 2000 and a totalPercentage of 100, a distance of 500 is
// reported as 25.
void DataManager::reportProgress(float distance) { updatePercentage(distance / total * totalPercentage); }

void DataManager::showSwitchText() {
    if (delegate) delegate->showSwitchText(player->actionType);
}

void DataManager::setBossSkin(bool on) {
    if (objectsDelegate) objectsDelegate->setBossSkin(on);
    if (delegate) delegate->setBossSkin(on);
}

void DataManager::showJumpEffect(const PlayerData& hero) {
    if (objectsDelegate) objectsDelegate->showJumpEffect(hero.position());
}

void DataManager::showFlyEffect(const PlayerData& hero) {
    if (objectsDelegate) objectsDelegate->showFlyEffect(hero.position(), PlayerLogic::isPlayerRising(hero));
}

void DataManager::startShakeRock(const RockData& rock) {
    if (objectsDelegate) objectsDelegate->startShakeRock(rock);
}

void DataManager::endShakeRock(const RockData& rock) {
    if (objectsDelegate) objectsDelegate->endShakeRock(rock);
}

void DataManager::hideGhost(const GhostData& ghost) {
    if (objectsDelegate) objectsDelegate->hideGhost(ghost);
}

void DataManager::showGhost(const GhostData& ghost) {
    if (objectsDelegate) objectsDelegate->showGhost(ghost);
}

void DataManager::hideAtlantis(const AtlantisData& atlantis) {
    if (objectsDelegate) objectsDelegate->hideAtlantis(atlantis);
}

void DataManager::setMurdererObject(ObjectsMapKeys type, int key, int subKey) {
    // Replaces any earlier murderer, so the last one set is the one reported.
    murderer = {type, key, subKey};
}

engine::Rect DataManager::getMurdererRect() const {
    if (!murderer) return {};
    if (static_cast<int>(murderer->type) > 0)
        return ObjectsHandler::getRectWithIdentifier(*objectsData, *murderer);
    // For types of 0 or below, subKey picks the band from y 0 up to FloorY or the strip just under
    // TopY. Both start at scrolled, so they are in stage coordinates.
    if (murderer->subKey == 0) return {{scrolled, 0}, {winSize.width, StageMetrics::FloorY}};
    constexpr float TopStrip = 30;
    return {{scrolled, StageMetrics::TopY - TopStrip}, {winSize.width, TopStrip}};
}

void DataManager::reportObjectsCollision() {
    const engine::Rect rect = getMurdererRect();
    // Without a murderer the rectangle is empty, and its zero width stops the report.
    if (rect.size.width != 0 && objectsDelegate) objectsDelegate->onReportObjectsCollision(rect);
}
