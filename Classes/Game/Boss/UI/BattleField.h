#pragma once

#include <vector>

#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Classes/Game/Layers/Play/World.h"
#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Engine/Scene/Node.h"

class BattleField;

// What a field shows beyond its edges besides its backdrop, which reaches the window's edges by itself:
// the floor beside a field that is narrower than the window, and above one that is lower than it, the walls
// that reach its top, up to the window's. A field without walls that is narrower than the window has stone
// raised beyond its ends instead. It stands in for the field's backdrop to the battle, and keeps the side
// floors in step with the field's own.
class BattleSurround : public engine::Node, public DMBackDelegate {
public:
    static BattleSurround* create(const BattleField& field) { return engine::make<BattleSurround>(field); }
    bool init(const BattleField& field);

    void follow(DMBackDelegate* backdrop) { fieldBackdrop = backdrop; }
    // Raises stone up to the window's top: the walls on above a lower field, or beyond the ends of a field
    // that has no walls.
    void raiseStone(const DataMatrix<BlockData>& blocks);
    // The field's own floor scrolls with the node given.
    void laySideFloors(const engine::Node* scrolling);
    // Moves the side floors on with the field's floor; it is called after every tick, because the backdrop is
    // not updated in the tick in which that floor stops.
    void keepSideFloorsInStep();

    void update(float dt, float weight) override;
    void setNextLayer(int backgroundType) override;
    void moveLayers(float distance) override;
    void ringThunder() override;

private:
    static constexpr int CellsGoneBack = 3;

    void raiseStoneAtTheEnds();

    engine::Rect view;  // the window, in the field's coordinates
    float fieldTop = 0;
    DMBackDelegate* fieldBackdrop = nullptr;
    struct SideFloor {
        engine::Node* node;
        float x;  // where it lies while the field has not scrolled
    };
    engine::Node* sideFloorStrip = nullptr;  // the node that carries the side floors
    std::vector<SideFloor> sideFloors;
    const engine::Node* floorScroll = nullptr;
};

// The field of a battle, which is as wide on every screen, placed in the window: scaled down to fit a
// narrower window and centred in it, or centred in a wider one at its own scale. Its children are in the
// field's coordinates. Those drawn before its objects are the scenery, which goes on to the window's edges;
// the objects, the hero and the effects are cut at the field's left and right ends in a wider window, and
// only by the window's edges above and below.
class BattleField : public engine::Node {
public:
    // Its child besides the world's: the surround, which is drawn with the background.
    enum FieldTag : int { Surround = World::Damage + 1 };

    static BattleField* create() { return engine::make<BattleField>(); }
    bool init();

    // The field's box in the window.
    engine::Rect box() const;
    bool isLower() const { return scaleY() < 1; }
    // Adds what to show around it, if anything, and widens the cut at its ends to take in the walls.
    BattleSurround* addSurround(const DataMatrix<BlockData>& blocks);

protected:
    void renderChildren(engine::DrawList& list, const engine::Brush& brush, float blend) const override;

private:
    // Whether it is narrower than the window by a unit or more. A field that is less than a unit narrower
    // is taken to fill the window.
    bool isFramed = false;
    float clipLeft = 0;  // in the field's coordinates
    float clipRight = 0;
};

// The walls: the blocks that reach the field's top.
bool reachesFieldTop(const BlockData& block, float fieldTop);
