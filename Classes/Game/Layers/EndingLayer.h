#pragma once

#include <string>

#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Scene.h"

// The panel over a stage or a battle that has just ended: how far the hero came, and in how many tries.
class EndingLayer : public engine::Scene {
public:
    static EndingLayer* create(bool isCleared, int percent, int tries) {
        return engine::make<EndingLayer>(isCleared, percent, tries);
    }
    bool init(bool isCleared, int percent, int tries);

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum Tag { Veil, Frame, Title, Percent, PercentSign, TriesCaption, Tries, TriesUnit, Shadow, Figure };
    enum class Side { Left, Right };

    void setBG();
    void setFrame(bool isCleared, int percent, int tries);
    void addTitle(const std::string& frameName);
    void addPercentRow(int percent);
    void addFigure(Side side, const std::string& frameName, const std::string& shadowFrameName);
    void addTriesRow(int tries);
    // The line in the frame on which the percentage and the figures stand.
    float standingY() const { return 0.4f * frame->size().height; }

    engine::SpriteSheet sheet{"result_gameimage.plist"};
    engine::Node* frame = nullptr;
};
