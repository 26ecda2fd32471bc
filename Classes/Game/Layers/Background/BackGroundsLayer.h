#pragma once

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Engine/Scene/Layer.h"

// The background of play: this area's, and during a change of area the next one's, which slides in over it.
class BackGroundsLayer : public engine::Layer, public DMBackDelegate {
public:
    static BackGroundsLayer* create(int type) { return engine::make<BackGroundsLayer>(type); }
    bool init(int type);

    void update(float dt, float weight) override;
    void setNextLayer(int type) override;
    void moveLayers(float x) override;
    void ringThunder() override;

private:
    enum Tag { Current = 1, Next };

    void setBackLayer(int type, float x, Tag tag);
    void replaceFirstLayer();
};
