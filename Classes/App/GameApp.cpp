/*
 * Brings the game up and carries it through trips to the background. At launch it mends the saved
 * settings, prepares the view, loads sounds and sprite sheets, and only then shows the title. On
 * leaving, it pauses a run in progress or closes the ending's splash layer, then stops the
 * animation and the music; on return it starts the animation again and resumes the music if it was
 * playing.
 */
#include "Classes/App/GameApp.h"

#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/PlayScene.h"
#include "Classes/Game/Scenes/Screens.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"

using namespace engine;

namespace {

constexpr const char* Tunes[] = {
    "BGM_Title.mp3",      "BGM_InGame.mp3", "BGM_Ending.mp3", "BGM_Clear.mp3",
    "BGM_InGameBoss.mp3", "BGM_Select.mp3", "BGM_Battle.mp3",
};

constexpr const char* Effects[] = {
    "SE_Enter.mp3",        "SE_Jump.wav",         "SE_Walk.mp3",       "SE_Fly.wav",
    "SE_Pipe.mp3",         "SE_Die.wav",          "SE_Wall.mp3",       "SE_Spring.wav",
    "SE_CloseCurtain.mp3", "SE_Fanfare.mp3",      "SE_Peace.mp3",      "SE_Fail.mp3",
    "SE_Success.mp3",      "SE_BestRecord.mp3",   "SE_Reward.mp3",     "SE_Missile.wav",
    "SE_Atlantis.wav",     "SE_JumpBoss.mp3",     "SE_PipeBoss.mp3",   "SE_MissileBoss.mp3",
    "SE_Collapse.wav",     "SE_Item.mp3",         "SE_Star.mp3",       "SE_BossDamage.wav",
    "SE_BossDeath.wav",    "SE_AttackCircle.wav", "SE_AttackFire.wav", "SE_Fire.wav",
    "SE_BossJump.wav",     "SE_Gate.wav",         "SE_Boss.mp3",       "SE_Door.wav",
    "SE_Pause.mp3",        "SE_Helicopter.mp3",   "SE_Thunder.mp3",
};

void setUpView() {
    MainLoop& loop = mainLoop();
    // A view that already exists is kept; the frame size read below needs one either way.
    if (!loop.view()) loop.setView({.name = "NIV BEL Game"});
    loop.setFrameInterval(1.f / 90);

    const Size frame = loop.view()->frameSize;
    const bool isPortrait = frame.width < frame.height;
    // Portrait gives 960 / 480 and landscape 640 / 320, so the content scale is 2 in both; a
    // square frame counts as landscape.
    const float designHeight = isPortrait ? 480 : 320;
    const float pictureHeight = isPortrait ? 960 : 640;
    loop.setContentScale(pictureHeight / designHeight);
    loop.setDesignHeight(designHeight);
}

}  // namespace

void GameApp::start() {
    LOG_TAGGED("main", "Quillmoor is starting");
    new GameApp;  // lives as long as the process, as Application::current()
}

SurfaceFormat GameApp::surfaceFormat() const { return {.red = 8, .green = 8, .blue = 8, .alpha = 8}; }

bool GameApp::onLaunched() {
    PrivateUserDefault::bringIntoRange();
    setUpView();
    // The preloads and sheets below name files without a folder, so the search paths must be set
    // first.
    Files::setSearchPaths({"data", "fonts", "images", "sounds"});
    for (const char* tune : Tunes) audio().preloadMusic(tune);
    for (const char* effect : Effects) audio().preloadEffect(effect);
    sharedSheets = {SpriteSheet("main_gameimage.plist"), SpriteSheet("ground_gameimage.plist")};
    mainLoop().showScene(TitleScene::sceneWithStartingUp(true));
    return true;
}

void GameApp::onEnteredBackground() {
    // Noted before pauseGame and pauseMusic, so that it tells what the player heard before this
    // switch and not the silence made here.
    wasMusicHeard = !audio().audibleMusic().empty();
    if (PlayScene* play = PlayScene::running()) {
        // A run that has not begun or is already over is left as it is.
        if (play->getIsGameStart() && !play->getIsGameOver()) play->pauseGame();
    } else if (auto* result = runningScreen<EndingScene>(SceneTags::EndingTag)) {
        result->closeSplashLayer();
    }
    mainLoop().stopAnimation();
    audio().pauseMusic();
}

void GameApp::onEnteringForeground() {
    mainLoop().startAnimation();
    // A tune that the end of a run or a pause had silenced stays silent.
    if (wasMusicHeard) audio().resumeMusic();
}
