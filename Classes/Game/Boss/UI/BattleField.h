#pragma once

#include <vector>

#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Engine/Scene/HoleNode.h"

class BackLayer;

// The castle and its sky around a battle's field, out to the window's edges: the field's own backdrop,
// mirrored at each edge of the field that does not meet the window's. It is shown over the field and
// hides whatever of the battle lies beyond. It moves with the field's backdrop, which it stands in for
// to the battle.
class BattleSurround : public engine::Node, public DMBackDelegate {
public:
    static BattleSurround* create(engine::Rect field) { return engine::make<BattleSurround>(field); }
    bool init(engine::Rect field);

    void follow(DMBackDelegate* backdrop) { fieldBackdrop = backdrop; }
    // Above a field that is lower than the window, the walls that reach its top go on to the window's.
    void raiseWalls(const DataMatrix<BlockData>& blocks);
    // Beside a field that is narrower than the window, the floor goes on under the castle, in step with the
    // field's own floor as that scrolls with the node given.
    void laySideFloors(const engine::Node* scrolling);

    void update(float dt, float weight) override;
    void setNextLayer(int backgroundType) override;
    void moveLayers(float distance) override;
    void ringThunder() override;

private:
    // Shows the field's backdrop mirrored into that part of the window, and nowhere else.
    engine::HoleNode* addMirror(engine::Rect part, engine::Point position, engine::Point scale);

    engine::Rect field;
    engine::HoleNode* above = nullptr;  // the part of the window above the field, if any
    DMBackDelegate* fieldBackdrop = nullptr;
    std::vector<BackLayer*> mirrors;
    struct SideFloor {
        engine::Node* node;
        float x;  // where it lies while the field has not scrolled
    };
    std::vector<SideFloor> sideFloors;
    const engine::Node* floorScroll = nullptr;
};

// The field of a battle, which is as wide on every screen, placed in the window: scaled down to fit a
// narrower window and centred in it, or centred in a wider one at its own scale. Its children are in the
// field's coordinates.
class BattleField : public engine::Node {
public:
    static BattleField* create() { return engine::make<BattleField>(); }
    bool init();

    // The field's box in the window.
    engine::Rect box() const;
    // What to show around it; null when the field fills the window.
    BattleSurround* createSurround() const;
};
