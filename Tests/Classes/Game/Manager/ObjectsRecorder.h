/*
 * Records what the game tells its object layer: which objects have a view, how often a report came
 * and which rectangle was marked last. ViewKeeper is built by recursion, one level for each record
 * type, and the levels share the set of views in their last base. ObjectsRecorder sits on top and
 * counts reports under the name of the call.
 */
#pragma once

#include <set>
#include <string>

#include "Classes/Game/Manager/DMObjectsDelegate.h"
#include "Classes/Game/Model/Utils/ObjectsHandler.h"

// Overrides setObject and removeObject for each of the records.
template <class... Records>
struct ViewKeeper : DMObjectsDelegate {
    using View = std::tuple<ObjectsMapKeys, float, float>;

    // Type and corner identify a view. An object must therefore have the same corner when it
    // leaves as when it came on, and two of one type at the same corner count as set twice.
    static View viewOf(const auto& record) {
        const engine::Point corner = ObjectsHandler::getObjectRect(record).origin;
        return {record.Type, corner.x, corner.y};
    }
    // The marker goes under an empty type. As an ordinary function this overload is preferred to
    // the template for a BestRecord.
    static View viewOf(const BestRecord& marker) { return {{}, static_cast<float>(marker.position), 0}; }

    std::set<View> views;
};

// Handles one type and inherits the keeper of the rest; an empty list ends at the primary
// template. Without the using lines the overrides here would hide the overloads for the other
// types.
template <class Record, class... Rest>
struct ViewKeeper<Record, Rest...> : ViewKeeper<Rest...> {
    using ViewKeeper<Rest...>::setObject;
    using ViewKeeper<Rest...>::removeObject;

    void setObject(const Record& record) override {
        EXPECT_TRUE(this->views.insert(this->viewOf(record)).second) << "set twice";
    }
    void removeObject(const Record& record) override {
        EXPECT_TRUE(this->views.erase(this->viewOf(record))) << "never set";
    }
};

// An object layer that fails the test when an object comes on or leaves twice, and counts its reports.
struct ObjectsRecorder : RecordTypes::Apply<ViewKeeper, BestRecord> {
    void scrollObjects(float) override {}
    void setBossSkin(bool) override { ++reports["setBossSkin"]; }
    void startShakeRock(const RockData&) override { ++reports["startShakeRock"]; }
    void endShakeRock(const RockData&) override { ++reports["endShakeRock"]; }
    void resizeRock(const RockData&) override { ++reports["resizeRock"]; }
    void moveConveyor(const ConveyorData&) override { ++reports["moveConveyor"]; }
    void moveLift(const LiftData&) override { ++reports["moveLift"]; }
    void moveBomb(const BombData&) override { ++reports["moveBomb"]; }
    void driftGhost(const GhostData&) override { ++reports["driftGhost"]; }
    void hideGhost(const GhostData&) override { ++reports["hideGhost"]; }
    void showGhost(const GhostData&) override { ++reports["showGhost"]; }
    void turnGhost(const GhostData&) override { ++reports["turnGhost"]; }
    void moveFire(const FireData&) override { ++reports["moveFire"]; }
    void moveMissile(const MissileData&) override { ++reports["moveMissile"]; }
    void expandSpring(const SpringData&) override { ++reports["expandSpring"]; }
    void hideAtlantis(const AtlantisData&) override { ++reports["hideAtlantis"]; }
    void showJumpEffect(const engine::Point&) override { ++reports["showJumpEffect"]; }
    void showFlyEffect(const engine::Point&, bool) override { ++reports["showFlyEffect"]; }
    void onReportObjectsCollision(const engine::Rect& rect) override { marked = rect; }

    // Reading a name that was not reported gives 0, so a misspelt name in a test also reads as 0.
    std::map<std::string, int> reports;
    engine::Rect marked;
};
