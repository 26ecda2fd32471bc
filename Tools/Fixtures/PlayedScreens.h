#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/GameApp.h"
#include "Engine/Render/DrawList.h"

// A stretch of one screen as a player sees it, for a benchmark to draw frame by frame.
struct ScreenVisit {
    std::string name;
    int frames;
    // Brings the screen on and steps up to the stretch. False when it does not come.
    std::function<bool()> reach;
    // Where the stretch is found in a play as it is reached: the number of steps into play at which the last
    // reach began it. Null where the stretch is fixed.
    std::shared_ptr<const int> startStep = nullptr;
};

// The game, launched for a window of that many pixels on a fresh install that lives in memory only, and
// brought to the screens by touches and recordings as a player would.
class PlayedScreens {
public:
    explicit PlayedScreens(engine::Size framePixels);
    PlayedScreens(const PlayedScreens&) = delete;
    ~PlayedScreens();

    // Every screen that a player meets, each at its busiest.
    static std::vector<ScreenVisit> visits();
    // One step of the world, with whatever the visit's finger does before it.
    static void step();

private:
    GameApp app;
};

// The share of the window that the quads of the list cover, added up: 1 is as if each pixel were drawn once.
// A quad counts within the box that its batch is cut to, as only that much of it is drawn.
double filledShare(const engine::DrawList& list);
// What the list costs a renderer that draws by the processor, as the share of the window that textured quads
// of that cost would fill. Plain colour costs far less than a picture there.
double drawingCost(const engine::DrawList& list);
