#include "Tools/Fixtures/PlayedScreens.h"

#include <numeric>

#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Layers/Stage/GameLayer.h"
#include "Classes/Game/Model/StageMetrics.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Store.h"
#include "Tools/Courses/Widths.h"
#include "Tools/Fixtures/Progress.h"
#include "Tools/Replay/StageFile.h"
#include "Tools/Replay/StageReplay.h"
#include "Tools/Replay/Touches.h"

using namespace engine;

namespace {

constexpr int Second = 90;  // frames
constexpr float StepSeconds = 1.f / Second;
constexpr _GameMode Normal = _GameMode::ModeNormal;
constexpr int LongestPlay = 180 * Second;
constexpr int RecordedSeed = 1;

// What the visit does before each step, as a player's finger would.
std::function<void()> beforeEachStep;

void step() { mainLoop().step(); }

void runFor(float seconds) {
    for (int steps = std::lround(seconds / StepSeconds); steps > 0; --steps) step();
}

void show(Scene* scene) {
    beforeEachStep = nullptr;
    mainLoop().showScene(scene);
    step();
}

void touch(TouchPhase phase, Point point) {
    const Touch finger{0, point};
    mainLoop().touch(phase, {&finger, 1});
}

void tap(Point point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

// Saved progress with the stages up to that one cleared, and nothing else.
void startProgressWith(int lastStage, int triesEach = 1) {
    Store::shared() = Store();
    clearStagesUpTo(lastStage, triesEach);
}

PlayScene* playScene() { return PlayScene::running(); }

bool isNextUpdateATick() {
    PlayLayer* layer = playScene() ? playScene()->child<PlayLayer>(PlayScene::Play) : nullptr;
    if (auto* stage = dynamic_cast<const GameLayer*>(layer)) return stage->getManager()->getIsTouchEnabled();
    if (auto* battle = dynamic_cast<const BossLayer*>(layer))
        return battle->getManager()->getIsTouchEnabled();
    return false;
}

bool isPlaying() { return playScene() && playScene()->getIsGameStart() && !playScene()->getIsGameOver(); }

// Touches the help away, and from then on presses the button at the recorded ticks.
bool startPlay(const Touches& touches) {
    tap(Widgets::mainButtonPosition());
    for (int steps = 0; !isPlaying(); ++steps) {
        if (steps > Second) return false;
        step();
    }
    beforeEachStep = [touches, next = std::size_t(0), ticks = 0]() mutable {
        if (!isNextUpdateATick()) return;
        const Point button = Widgets::mainButtonPosition();
        for (; next < touches.size() && touches[next].tick == ticks; ++next)
            touch(touches[next].isDown ? TouchPhase::Began : TouchPhase::Ended, button);
        ++ticks;
    };
    return true;
}

struct Run {
    Scene* (*scene)(int number);
    std::optional<Touches> (*touches)(int number);
};

std::optional<Touches> recorded(const std::string& file) {
    return readTouches(QUILLMOOR_ROOT "/Assets/Courses/" + file);
}

// A stage's recording as it wins in this window. Where the window is not an even number of units wide, the
// run-up to each pipe takes a tick more, and the recording wins as it is delayed for that.
std::optional<Touches> stageTouches(int stage) {
    auto touches = recorded(format("stage-%02d.touches", stage));
    const auto course = readStageFile(format("%s/Resources/data/STAGE_%d.txt", QUILLMOOR_ROOT, stage));
    if (!touches || !course) return std::nullopt;
    StageReplay asRecorded(*course);
    asRecorded.play(*touches);
    if (asRecorded.hasWon()) return touches;

    const float width = device.windowSize.width;
    device.windowSize.width = StageMetrics::UsualWidth;
    Touches delayed = delayedForOddWidth(*course, *touches);
    device.windowSize.width = width;
    return delayed;
}

std::optional<Touches> battleTouches(int boss) { return recorded(format("boss-%d.touches", boss)); }
Scene* stageScene(int stage) { return GameScene::createScene(Normal, stage); }
Scene* battleScene(int boss) { return BossScene::createScene(boss * StagesPerWorld, boss); }
constexpr Run Stage{stageScene, stageTouches};
constexpr Run Battle{battleScene, battleTouches};

bool startRun(const Run& run, int number) {
    const auto touches = run.touches(number);
    startProgressWith(StagesPerWorld * worldOf(number) - StagesPerWorld);
    Random::seed(RecordedSeed);
    show(run.scene(number));
    return touches && startPlay(*touches);
}

// The number of steps into play of the start of the second that costs the most to draw.
std::optional<int> busiestSecond(const Run& run, int number) {
    if (!startRun(run, number)) return std::nullopt;
    std::vector<double> costs;
    DrawList list;
    while (isPlaying() && costs.size() < LongestPlay) {
        step();
        mainLoop().render(list);
        costs.push_back(drawingCost(list));
    }
    return costliestRun(costs, Second);
}

ScreenVisit busiestSecondOf(const std::string& name, const Run& run, int number) {
    return {format("%s-%02d", name.c_str(), number), Second, [run, number]() -> Reached {
                const auto start = busiestSecond(run, number);
                if (!start || !startRun(run, number)) return false;
                for (int steps = 0; steps < *start; ++steps) step();
                return {isPlaying(), start};
            }};
}

// The number of steps into the castle's play after which its door brings on the curtain before the battle.
std::optional<int> stepsToTheDoor(int castle) {
    if (!startRun(Stage, castle)) return std::nullopt;
    for (int steps = 0; steps < LongestPlay; ++steps) {
        if (!isPlaying()) return playScene() ? std::nullopt : std::optional(steps);  // null: in the curtain
        step();
    }
    return std::nullopt;
}

// From a second before the castle's door, through the curtain, to the battle's first frames. Nothing of the
// battle is drawn before, so its first frames cost what they cost a player.
ScreenVisit intoBattle(int boss) {
    constexpr int LeadFrames = Second;
    constexpr int CurtainFrames = 2 * Second;
    const int castle = boss * StagesPerWorld;
    return {format("into-battle-%d", boss), LeadFrames + CurtainFrames + Second, [castle]() -> Reached {
                const auto door = stepsToTheDoor(castle);
                if (!door || *door < LeadFrames || !startRun(Stage, castle)) return false;
                const int start = *door - LeadFrames;
                for (int steps = 0; steps < start; ++steps) step();
                return {isPlaying(), start};
            }};
}

bool showMap(int cleared, bool unlocking) {
    startProgressWith(cleared);
    show(SelectScene::createScene(Normal, unlocking));
    return runningScreen(SceneTags::SelectTag) != nullptr;
}

// A drag to the right over a tenth of a second, and then the page's turn.
void swipeToTheLeftPage() {
    constexpr Point Start{100, 150};
    constexpr int DragFrames = 9;
    constexpr float DragStep = 12;
    touch(TouchPhase::Began, Start);
    beforeEachStep = [frame = 0, Start]() mutable {
        if (++frame > DragFrames + 1) return;
        const Point at{Start.x + DragStep * frame, Start.y};
        touch(frame <= DragFrames ? TouchPhase::Moved : TouchPhase::Ended, at);
    };
}

bool endingPage(float seconds) {
    startProgressWith(StageCount, 128);
    show(AllClearScene::createScene());
    runFor(seconds);
    return runningScreen(SceneTags::AllClearTag) != nullptr;
}

}  // namespace

PlayedScreens::PlayedScreens(Size framePixels) {
    Files::setResourceRoot(QUILLMOOR_ROOT "/Resources");
    mainLoop().setView({"benchmark", framePixels});
    mainLoop().setBeforeEachStep([] {
        if (beforeEachStep) beforeEachStep();
    });
    Store::shared() = Store();
    SoundManager::getInstance()->init();
    ResultManager::getInstance()->loadData(Normal);
    app.onLaunched();
    step();
}

PlayedScreens::~PlayedScreens() {
    beforeEachStep = nullptr;
    mainLoop().shutDown();
}

std::vector<ScreenVisit> PlayedScreens::visits() {
    constexpr int MovieFrames = 3 * Second;
    constexpr int SwipeFrames = 45;
    constexpr int LoadingStage = 5;
    constexpr float EndingPages[] = {9.5f, 20.45f, 31.4f, 43.4f};

    std::vector<ScreenVisit> visits = {
        {"title", Second,
         [] {
             show(TitleScene::scene());
             runFor(1);
             return runningScreen(SceneTags::TitleTag) != nullptr;
         }},
        {"map", Second, [] { return showMap(6, false) && (runFor(1), true); }},
        {"map-swipe", SwipeFrames,
         [] { return showMap(6, false) && (runFor(1), swipeToTheLeftPage(), true); }},
        {"map-movie", MovieFrames, [] { return showMap(StagesPerWorld, true); }},
        {"loading", Second,
         [] {
             if (!showMap(6, false)) return false;
             runFor(1);
             runningScreen<SelectScene>(SceneTags::SelectTag)->stageTouched(LoadingStage);
             runFor(1);
             return true;
         }},
        {"stage-help", Second,
         [] {
             startProgressWith(0);
             show(stageScene(1));
             runFor(0.5f);
             return playScene() != nullptr;
         }},
    };
    for (int stage = 1; stage <= StageCount; ++stage)
        visits.push_back(busiestSecondOf("stage", Stage, stage));
    for (int boss = 1; boss <= WorldCount; ++boss) visits.push_back(busiestSecondOf("battle", Battle, boss));
    for (int boss = 1; boss <= WorldCount; ++boss) visits.push_back(intoBattle(boss));

    const std::vector<ScreenVisit> afterPlay = {
        {"result-overlay", Second,
         [] {
             if (!startRun(Stage, 1)) return false;
             beforeEachStep = nullptr;
             while (isPlaying()) step();
             runFor(0.5f);
             return playScene() != nullptr;
         }},
        {"result-screen", Second,
         [] {
             startProgressWith(0);
             show(EndingScene::createScene(Normal, 1, false));
             runFor(0.5f);
             return runningScreen(SceneTags::EndingTag) != nullptr;
         }},
        {"clear-tableau", Second,
         [] {
             startProgressWith(StageCount);
             show(EndingScene::createScene(Normal, StageCount, true));
             runFor(0.5f);
             return runningScreen(SceneTags::EndingTag) != nullptr;
         }},
    };
    visits.insert(visits.end(), afterPlay.begin(), afterPlay.end());
    for (int page = 0; page < std::ssize(EndingPages); ++page) {
        const float seconds = EndingPages[page];
        visits.push_back({format("ending-%d", page + 1), Second, [seconds] { return endingPage(seconds); }});
    }
    return visits;
}

void PlayedScreens::step() { ::step(); }

namespace {

// The area of a convex polygon within the box.
double clippedArea(std::vector<Point> polygon, Rect box) {
    const auto clip = [&](auto inside, auto cross) {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point from = polygon[i];
            const Point to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) != inside(to)) kept.push_back(cross(from, to));
        }
        polygon = std::move(kept);
    };
    const auto atX = [](float x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clip([&](Point p) { return p.x >= box.minX(); }, atX(box.minX()));
    clip([&](Point p) { return p.x <= box.maxX(); }, atX(box.maxX()));
    clip([&](Point p) { return p.y >= box.minY(); }, atY(box.minY()));
    clip([&](Point p) { return p.y <= box.maxY(); }, atY(box.maxY()));

    double twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twiceArea += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twiceArea) / 2;
}

// A pixel of plain colour counts as that share of a textured one.
double weightedShare(const DrawList& list, double plainColourCost) {
    const Rect view{{}, list.size()};
    double area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const double cost = batch.texture ? 1 : plainColourCost;
        for (std::size_t i = 0; i < batch.quadCount(); ++i) {
            const auto outline = batch.quad(i).outline();
            area += cost * clippedArea({outline.begin(), outline.end()}, batch.clip);
        }
    }
    return area / (double(view.size.width) * view.size.height);
}

}  // namespace

double filledShare(const DrawList& list) { return weightedShare(list, 1); }

double drawingCost(const DrawList& list) {
    // Drawn by the processor at 1920x1080 on two cores, a window of textured quads alone takes 13 to 15 ms of
    // CPU, and one of plain colour 0.55 ms where it is opaque and 1.5 ms where it blends: a 25th and a 9th of
    // the textured one. The game's plain colour is of both kinds, and a pixel of it counts as a fifteenth,
    // between the two. Weighing each kind by its own share instead moves the busiest second of every battle,
    // and of some stages at 1024x768, by a step or two, away from the stretches that the benchmarks' figures
    // have been measured over.
    constexpr double PlainColourCost = 1. / 15;
    return weightedShare(list, PlainColourCost);
}

std::optional<int> costliestRun(std::span<const double> costs, int frames) {
    if (int(costs.size()) < frames) return std::nullopt;
    std::vector<double> sums(costs.size() + 1);
    std::partial_sum(costs.begin(), costs.end(), sums.begin() + 1);
    int costliest = 0;
    for (int start = 0; start + frames <= int(costs.size()); ++start) {
        if (sums[start + frames] - sums[start] > sums[costliest + frames] - sums[costliest])
            costliest = start;
    }
    return costliest;
}
