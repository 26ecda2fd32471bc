#pragma once

// What a stage's play layer tells its scene.
class GameLayerDelegate {
public:
    virtual void endGame(bool isCleared) = 0;
    virtual void updatePercentage(float percent) = 0;
    // The hero stands at a boss's door.
    virtual void goToBoss() = 0;

protected:
    ~GameLayerDelegate() = default;
};
