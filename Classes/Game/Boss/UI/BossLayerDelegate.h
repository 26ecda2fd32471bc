#pragma once

// What a battle's play layer tells its scene.
class BossLayerDelegate {
public:
    virtual void endGame(bool isCleared) = 0;
    // The boss has lost a hit point.
    virtual void incrementProgress() = 0;

protected:
    ~BossLayerDelegate() = default;
};
