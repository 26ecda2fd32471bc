#pragma once

#include "Engine/Scene/Node.h"

// How far the hero has come through the stage: a bar, and above it the whole percent.
class ProgressNode : public engine::Node {
public:
    static ProgressNode* create(engine::Color back, engine::Color bar) {
        return engine::make<ProgressNode>(back, bar);
    }
    bool init(engine::Color back, engine::Color bar);

    float getPercentage() const;
    void setPercentage(float percent);
    // For every step of play: it never goes back a whole percent, and leaves the text alone until that
    // changes.
    void updatePercentage(float percent);

private:
    enum Tag { Meter = 1, Text };

    void setParts(engine::Color back, engine::Color bar);
    void showOnMeter(float percent);
    void showAsText(float percent);
};
