#pragma once

// What a run tells its background.
class DMBackDelegate {
public:
    virtual void update(float dt, float weight) = 0;
    // The next area's background is about to come in from the right.
    virtual void setNextLayer(int backgroundType) = 0;
    // Its left edge now lies this far right of the screen's.
    virtual void moveLayers(float distance) = 0;
    virtual void ringThunder() = 0;

protected:
    ~DMBackDelegate() = default;
};
