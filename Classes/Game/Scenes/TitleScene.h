#pragma once

#include "Classes/App/Services/GameMode.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Scene.h"

// The first screen: the logo over an island, the start button, and the sound, share and ranking icons.
class TitleScene : public engine::Scene {
public:
    static engine::Scene* scene() { return sceneWithStartingUp(false); }
    // Only the title that the launch shows is starting up.
    static engine::Scene* sceneWithStartingUp(bool startingUp);

    static TitleScene* create() { return createWithStartingUp(false); }
    static TitleScene* createWithStartingUp(bool startingUp) {
        return engine::makeWith(&TitleScene::initWithStartingUp, startingUp);
    }
    bool initWithStartingUp(bool startingUp);

    void startTouched() { startTouched(_GameMode::ModeNormal); }
    void startTouched(_GameMode mode);
    void soundTouched();
    void twitterTouched();
    void rankingTouched();
    void lanternTouched();

    // Starts the helicopter.
    void startAnimation();

protected:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;

private:
    enum Tag {
        Sky = 1,
        Sea,
        Cloud,
        Island,
        TailPropeller,
        Helicopter,
        Propeller,
        Hero,
        Logo,
        StartMenu,
        IconMenu,
        StartButton,
        LanternMenu,
        SoundToggle,
        ShareButton,
        RankingButton = 17,
    };

    void addScenery();
    void addHelicopter();
    void addLogo();
    void addStartMenu();
    void addIconMenu();
    void addLanternMenu();

    void spin(Tag propeller, const char* framePattern);
    void startHelicopterSound() const;
    void startGame(_GameMode mode);
    static void showTitleSplashAd();

    engine::SpriteSheet sheet{"title_gameimage.plist"};
    engine::Platform targetPlatform = engine::platform();
    bool isStartingUp = false;
    bool isHelicopterFlying = false;  // its loop plays whenever the sound is on
};
