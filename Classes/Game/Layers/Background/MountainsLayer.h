#pragma once

#include "Classes/Game/Layers/Background/SceneryLayer.h"

// An endless range of tinted mountains, which stands on a line or, flipped, hangs from the top of the view,
// the box of its parent's coordinates that the window shows. It is laid from the view's left edge.
class MountainsLayer : public SceneryLayer {
public:
    static MountainsLayer* create(engine::Color color, float baseY, bool flipped,
                                  engine::Rect view = {{}, engine::windowSize()}) {
        return engine::make<MountainsLayer>(color, baseY, flipped, view);
    }
    MountainsLayer() : SceneryLayer(Speed) {}
    bool init(engine::Color color, float footY, bool flipped, engine::Rect view);

private:
    static constexpr float Speed = 100;

    void renew() override;
    void setSprite(float x);

    engine::Color mountainColor;
    bool isFlipped = false;
    engine::Rect view;
};
