#pragma once

#include "Classes/Game/Model/PlayerData.h"
#include "Classes/Game/Model/RecordTypes.h"

struct AttackData;
struct BossData;
struct GateData;

// What this update's free motion did to the hero against one object. A landing or a bump of the head
// is applied to him at once. The result is true only for a kill, and `damage` is then where it struck.
class CollisionLogic {
public:
    using Point = engine::Point;

    // Platforms. `previous` is the hero before he moved.
    static bool checkPlayerCollision(GroundData& ground, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(RockData& rock, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(BarData& bar, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(ScaffoldData& scaffold, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(BlockData& block, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(ConveyorData& conveyor, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(SliderData& slider, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);
    static bool checkPlayerCollision(LiftData& lift, PlayerData& hero, const PlayerData& previous,
                                     Point& damage);

    // Any platform as a box, whose surface lies `margin` below its top.
    template <class Record>
    static bool checkPlayerCollision(Record& record, const Point& position, PlayerData& hero,
                                     const PlayerData& previous, float width, float height, float margin,
                                     Point& damage) {
        return checkBox({position, {width, height}}, margin, record.isStoodOn, hero, previous, damage);
    }
    template <class Record>
    static bool checkPlayerCollision(Record& record, PlayerData& hero, const PlayerData& previous,
                                     float width, float height, float margin, Point& damage) {
        return checkPlayerCollision(record, record.position, hero, previous, width, height, margin, damage);
    }

    // Enemies: one hazard or several.
    static bool checkPlayerCollision(const TriangleData& row, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const SpikeData& spike, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const BombData& bomb, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const GhostData& ghost, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const FireData& fire, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const MissileData& missile, PlayerData& hero, Point& damage);
    // A hazard: a circle whose diameter is the mean of the width and the height.
    static bool checkPlayerCollision(const Point& centre, PlayerData& hero, float width, float height,
                                     Point& damage);

    // True when he touches it; nothing is changed.
    static bool checkPlayerCollision(const SpringData& spring, const PlayerData& hero);
    // The goal is reached by distance, never by touch.
    static bool checkPlayerCollision(const GoalData&, const PlayerData&) { return false; }

    // The records of a battle, defined with them in Boss/Manager: two hazards, and a ledge that never kills.
    static bool checkPlayerCollision(const BossData& boss, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(const AttackData& attack, PlayerData& hero, Point& damage);
    static bool checkPlayerCollision(GateData& gate, PlayerData& hero, const PlayerData& previous, Point&);

private:
    static bool checkBox(const engine::Rect& box, float margin, bool& isStoodOn, PlayerData& hero,
                         const PlayerData& previous, Point& damage);
};
