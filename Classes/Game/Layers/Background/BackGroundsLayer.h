#pragma once

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Engine/Scene/Layer.h"

// The background of play: this area's, and during a change of area the next one's, which slides in over it.
class BackGroundsLayer : public engine::Layer, public DMBackDelegate {
public:
    // As wide as the view that it stands behind.
    static BackGroundsLayer* create(int type, float width = engine::windowSize().width) {
        return engine::make<BackGroundsLayer>(type, width);
    }
    bool init(int type, float width);

    void update(float dt, float weight) override;
    void setNextLayer(int type) override;
    void moveLayers(float x) override;
    void ringThunder() override;

private:
    enum Tag { Current = 1, Next };

    void setBackLayer(int type, float x, Tag tag);
    void replaceFirstLayer();

    float width = 0;
};
