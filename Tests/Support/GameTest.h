#pragma once

#include "Classes/App/GameApp.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/FakeJava.h"

// The launched game on a fresh install. Its first scene enters with the first step, unless the test
// shows another one.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    // Steps until that screen is the running one. False when it has not come in the given time.
    static bool runUntilScreen(SceneTags tag, float mostSeconds);

    FakeJava java;
    GameApp app;
};
