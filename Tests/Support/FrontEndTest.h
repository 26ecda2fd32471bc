#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/PlayTest.h"

// Looks at the running screen and presses its buttons as a player does: by their pictures.
class FrontEndTest : public PlayTest {
protected:
    static constexpr _GameMode Normal = _GameMode::ModeNormal;

    // Saves the progress of someone who has cleared the stages up to that one, each once in that many tries.
    static void clearStagesUpTo(int lastStage, int triesEach = 1);

    // Whatever is not hidden and reaches into the window, in the order of drawing.
    static std::vector<engine::Node*> nodesInSight();
    static std::vector<engine::Sprite*> inSight(const std::string& frameName);
    static std::vector<std::string> textsInSight();
    static engine::Rect boxInWindow(const engine::Node* node);

    static void tapPicture(const std::string& frameName);
    static void tapStageOnMap(int stage);

    // Steps until the condition holds, and tells how long that took. A minute is a failure.
    static float secondsUntil(const std::function<bool()>& condition);
    static float secondsUntilScreen(SceneTags tag);

    int timesHeard(const std::string& sound) const;
    void forgetCallsAndSounds();
};

MATCHER_P(TakesSeconds, seconds, "") { return std::abs(arg - seconds) < 0.025; }
