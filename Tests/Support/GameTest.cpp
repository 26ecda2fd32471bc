#include "Tests/Support/GameTest.h"

#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/SoundManager.h"

GameTest::GameTest() {
    SoundManager::getInstance()->init();
    ResultManager::getInstance()->loadData(_GameMode::ModeNormal);
    app.onLaunched();
}

// The screens talk to the Java side as they leave, so they go first.
GameTest::~GameTest() { engine::mainLoop().shutDown(); }

bool GameTest::runUntilScreen(SceneTags tag, float mostSeconds) {
    return runUntil([tag] { return runningScreen(tag) != nullptr; }, mostSeconds);
}
