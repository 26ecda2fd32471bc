#pragma once

#include <vector>

#include "Engine/Loop/Application.h"
#include "Engine/Render/SpriteSheet.h"

// The game's life cycle: its launch, and its trips to the background.
class GameApp : public engine::Application {
public:
    // The start hook, for the moment when Java loads the library: makes the process's one GameApp.
    static void start();

    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunched() override;
    void onEnteredBackground() override;
    void onEnteringForeground() override;

private:
    std::vector<engine::SpriteSheet> sharedSheets;
    bool wasMusicHeard = false;  // when the game went to the background
};
