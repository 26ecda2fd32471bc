#pragma once

#include "Classes/Game/Layers/Stage/ObjectsFaceLayer.h"
#include "Classes/Game/Manager/DMObjectsDelegate.h"
#include "Classes/Game/Sprites/Enemies/BombSprite.h"
#include "Classes/Game/Sprites/Enemies/FireNode.h"
#include "Classes/Game/Sprites/Enemies/GhostNode.h"
#include "Classes/Game/Sprites/Enemies/MissileSprite.h"
#include "Classes/Game/Sprites/SpringSprite.h"
#include "Classes/Game/Sprites/Terrain/AtlantisNode.h"
#include "Classes/Game/Sprites/Terrain/RockNode.h"

// Shows the objects that a stage run has on screen, one node to a record. The nodes stand at their places in
// the stage, and the whole layer scrolls. A report about a record without a node does nothing.
class ObjectsLayer : public engine::Layer, public DMObjectsDelegate {
public:
    static ObjectsLayer* create() { return engine::make<ObjectsLayer>(); }

    ObjectsLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(ObjectsLayerDelegate* value) { delegate = value; }

    void scrollObjects(float scrolled) override;
    void setBossSkin(bool on) override;

    void setObject(const GroundData& ground) override;
    void setObject(const BarData& bar) override;
    void setObject(const ScaffoldData& scaffold) override;
    void setObject(const BlockData& block) override;
    void setObject(const RockData& rock) override;
    void setObject(const ConveyorData& conveyor) override;
    void setObject(const SliderData& slider) override;
    void setObject(const LiftData& lift) override;
    void setObject(const TriangleData& row) override;
    void setObject(const SpikeData& spike) override;
    void setObject(const BombData& bomb) override;
    void setObject(const GhostData& ghost) override;
    void setObject(const FireData& fire) override;
    void setObject(const MissileData& missile) override;
    void setObject(const SpringData& spring) override;
    void setObject(const GoalData& goal) override;
    void setObject(const SwitcherData& switcher) override;
    void setObject(const RailData& rail) override;
    void setObject(const AtlantisData& atlantis) override;
    void setObject(const BestRecord& best) override;
    void setObject(const PipeData& pipe);

    void removeObject(const GroundData& ground) override { grounds.remove(ground); }
    void removeObject(const BarData& bar) override { bars.remove(bar); }
    void removeObject(const ScaffoldData& scaffold) override { scaffolds.remove(scaffold); }
    void removeObject(const BlockData& block) override { blocks.remove(block); }
    void removeObject(const RockData& rock) override { rocks.remove(rock); }
    void removeObject(const ConveyorData& conveyor) override { conveyors.remove(conveyor); }
    void removeObject(const SliderData& slider) override { sliders.remove(slider); }
    void removeObject(const LiftData& lift) override { lifts.remove(lift); }
    void removeObject(const TriangleData& row) override { triangles.remove(row); }
    void removeObject(const SpikeData& spike) override { spikes.remove(spike); }
    void removeObject(const BombData& bomb) override { bombs.remove(bomb); }
    void removeObject(const GhostData& ghost) override { ghosts.remove(ghost); }
    void removeObject(const FireData& fire) override { fires.remove(fire); }
    void removeObject(const MissileData& missile) override { missiles.remove(missile); }
    void removeObject(const SpringData& spring) override { springs.remove(spring); }
    void removeObject(const GoalData& goal) override;
    void removeObject(const SwitcherData& switcher) override;
    void removeObject(const RailData& rail) override { rails.remove(rail); }
    void removeObject(const AtlantisData& atlantis) override { atlantises.remove(atlantis); }
    void removeObject(const BestRecord& best) override;
    void removeObject(const PipeData& pipe);

    void startShakeRock(const RockData& rock) override;
    void endShakeRock(const RockData& rock) override;
    void resizeRock(const RockData& rock) override;
    void moveConveyor(const ConveyorData& conveyor) override;
    void moveLift(const LiftData& lift) override;
    void moveBomb(const BombData& bomb) override;
    void driftGhost(const GhostData& ghost) override;
    void hideGhost(const GhostData& ghost) override;
    void showGhost(const GhostData& ghost) override;
    void turnGhost(const GhostData& ring) override;
    void moveFire(const FireData& fire) override;
    void moveMissile(const MissileData& missile) override;
    void expandSpring(const SpringData& spring) override;
    void hideAtlantis(const AtlantisData& atlantis) override;

    void showJumpEffect(const engine::Point& position) override;
    void showFlyEffect(const engine::Point& position, bool isRising) override;
    void onReportObjectsCollision(const engine::Rect& rect) override;

private:
    enum Tag { Marker, Rail, Floor, Platform, Enemy, Fixture, Goal, Princess };

    // Stands a picture on the point, unless there is a child with that tag.
    void standOnce(Tag tag, const char* frameName, engine::Point foot);
    void removeTagged(Tag tag);

    ObjectsLayerDelegate* delegate = nullptr;
    bool bossSkin = false;

    NodeMap<> grounds{*this, Floor};
    NodeMap<> bars{*this, Platform};
    NodeMap<> scaffolds{*this, Platform};
    NodeMap<> blocks{*this, Platform};
    NodeMap<RockNode> rocks{*this, Floor};
    NodeMap<> conveyors{*this, Platform};
    NodeMap<> sliders{*this, Platform};
    NodeMap<> lifts{*this, Platform};
    NodeMap<> triangles{*this, Enemy};
    NodeMap<> spikes{*this, Enemy};
    NodeMap<BombSprite> bombs{*this, Enemy};
    NodeMap<GhostNode> ghosts{*this, Enemy};
    NodeMap<FireNode> fires{*this, Enemy};
    NodeMap<MissileSprite> missiles{*this, Enemy};
    NodeMap<SpringSprite> springs{*this, Fixture};
    NodeMap<> pipes{*this, Fixture};
    NodeMap<> rails{*this, Rail};
    NodeMap<AtlantisNode> atlantises{*this, Floor};
};
