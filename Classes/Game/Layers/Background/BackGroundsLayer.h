#pragma once

#include "Classes/Game/Manager/DMBackDelegate.h"
#include "Engine/Scene/Layer.h"

// The background of play: this area's, and during a change of area the next one's, which slides in over it.
class BackGroundsLayer : public engine::Layer, public DMBackDelegate {
public:
    // It fills the view that it stands behind: the window, in the layer's own coordinates.
    static BackGroundsLayer* create(int type, engine::Rect view = {{}, engine::windowSize()}) {
        return engine::make<BackGroundsLayer>(type, view);
    }
    bool init(int type, engine::Rect view);

    void update(float dt, float weight) override;
    void setNextLayer(int type) override;
    void moveLayers(float x) override;
    void ringThunder() override;

private:
    enum Tag { Current = 1, Next };

    void setBackLayer(int type, float x, Tag tag);
    void replaceFirstLayer();
    // The next background follows its switcher from this x on, or from the right edge of a wider view.
    float slideInX() const;

    engine::Rect view;
    int currentType = 0;
    int nextType = 0;
};
