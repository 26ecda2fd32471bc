#pragma once

#include "Engine/Scene/Sprite.h"

// The picture of the one button of play. It is active while released, and gray while held.
class ControllerSprite : public engine::Sprite {
public:
    static ControllerSprite* create(const std::string& frameName) {
        return engine::make<ControllerSprite>(frameName);
    }
    bool init(const std::string& frameName) { return initWithFrameName(frameName); }

    bool getIsActive() const { return isActive; }
    void setIsActive(bool value) { isActive = value; }

    void activate() {
        isActive = true;
        setColor(engine::White);
    }
    void deactivate() {
        isActive = false;
        setColor(engine::Gray);
    }

private:
    bool isActive = true;
};
