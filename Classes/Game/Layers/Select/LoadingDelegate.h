#pragma once

// Who starts the stage when the loading overlay's button is touched.
class LoadingDelegate {
public:
    virtual void startGame() {}

protected:
    ~LoadingDelegate() = default;
};
