#pragma once

#include "Engine/Widgets/ProgressBar.h"

// A picture in one colour that fills from the left with another. It starts full.
class MeterSprite : public engine::Sprite {
public:
    static MeterSprite* create(const std::string& frameName, engine::Color back, engine::Color bar) {
        return engine::make<MeterSprite>(frameName, back, bar);
    }
    bool init(const std::string& frameName, engine::Color back, engine::Color bar);

    float getPercentage() const;
    // Kept within 0 to 100.
    void setPercentage(float percent);

    engine::ProgressBar* getProgress() const { return child<engine::ProgressBar>(Bar); }
    void setProgress(engine::Sprite* picture);

private:
    enum Tag { Bar = 1 };
};
