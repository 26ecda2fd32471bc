/*
 * Builds a boss battle on top of PlayScene: init stores the two ids, then creates the play layer
 * and the help from them. The scene hands itself to BossLayer as the delegate, so the battle can
 * report back here.
 */
#include "Classes/Game/Boss/UI/BossScene.h"

#include <algorithm>

#include "Classes/App/NativeInterface.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Boss/UI/BossHelpLayer.h"
#include "Classes/Game/Boss/UI/BossLayer.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Core/Log.h"

using namespace engine;

Scene* BossScene::createScene(int stage, int boss) {
    return sceneAround(create(stage, boss), SceneTags::BossTag);
}

bool BossScene::init(int stage, int boss) {
    // The ids come first, because setLayers and setSprites pass them on to what they create.
    stageId = stage;
    bossId = boss;
    setLayers();
    setSprites();
    return true;
}

BossLayer* BossScene::getBossLayer() const { return child<BossLayer>(Play); }

void BossScene::startGame() {
    LOG_DEBUG("%s", __PRETTY_FUNCTION__);
    PlayScene::startGame();
}

void BossScene::restartTouched() {
    Widgets::ringEnter();
    PlayScene::restartTouched();
}

// From 97, three calls lead to 100, and min holds it there if more follow.
void BossScene::incrementProgress() { progress = std::min(progress + 1, 100); }

void BossScene::onEntryFinished() { SoundManager::getInstance()->startBgm(SceneTags::BossTag); }

void BossScene::setLayers() { addPlayAndInput(BossLayer::create(stageId, bossId, this)); }

void BossScene::setSprites() { addHomeIconAndHelp(BossHelpLayer::create(bossId)); }

void BossScene::reportAchievement(int achievement) const {
    LOG_DEBUG("achievement : %d", achievement);
    // reportClear passes bossId in as the achievement, so the two numberings have to agree.
    NativeInterface::reportAchievementAndroid(achievement);
}

void BossScene::ringPause() const { Widgets::ringEnter(); }
