#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Classes/App/GameApp.h"
#include "Engine/Render/DrawList.h"

// A screen as a visit reached it: whether it came, and where its stretch begins.
struct Reached {
    Reached(bool hasCome, std::optional<int> startStep = std::nullopt)
        : hasCome(hasCome), startStep(startStep) {}
    explicit operator bool() const { return hasCome; }

    bool hasCome;
    // The number of steps into the play at which a stretch found in the play begins, which the benchmarks
    // report so that a change which moves the stretch shows as such; null for a stretch that is fixed.
    std::optional<int> startStep;
};

// A stretch of one screen as a player sees it, for a benchmark to draw frame by frame.
struct ScreenVisit {
    std::string name;
    int frames;
    // Brings the screen on and steps up to the stretch.
    std::function<Reached()> reach;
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
// of that cost would fill. A pixel of plain colour costs a fifteenth of a textured one there.
double drawingCost(const engine::DrawList& list);
// Where the run of that many frames in a row that cost the most begins, the first of the runs that cost as
// much; null where there are fewer frames.
std::optional<int> costliestRun(std::span<const double> costs, int frames);
