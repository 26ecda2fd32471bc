/*
 * Gives result screens their row of icons and the sharing of a picture. A touch on the share icon
 * renders the shared layer into a texture and has it written to a file; when that is done, the
 * stored callback passes the path on to the native side with the platform's text. The derived
 * screen must put a layer under SharedLayerTag, or no picture is taken.
 */
#include "Classes/Game/Scenes/SharingScene.h"

#include "Classes/App/NativeInterface.h"
#include "Classes/Game/Scenes/ShareText.h"
#include "Classes/Game/Sprites/Widgets.h"
#include "Engine/Scene/RenderTexture.h"

using namespace engine;

Menu* SharingScene::createIconMenu(const std::string& leaveFrameName, std::function<void()> onLeave) {
    constexpr float Margin = 42;
    // Places are counted in margins from the right edge: at a width of 480 the icons stand at 291,
    // 364.5 and 438, all 42 above the bottom.
    const auto fromRight = [this](float margins) { return Point{size().width - margins * Margin, Margin}; };
    return Menu::create({
        Widgets::button(leaveFrameName, fromRight(4.5f), std::move(onLeave)),
        Widgets::button("ending_icon_twitter.png", fromRight(2.75f), [this] { twitterTouched(); }),
        Widgets::button("ending_icon_ranking.png", fromRight(1), [this] { rankingTouched(); }),
    });
}

void SharingScene::twitterTouched() {
    Widgets::ringEnter();
    saveScreenshot(shareWithImage);
}

bool SharingScene::saveScreenshot(ShareCallback callback) {
    const Layer* sharedLayer = child<Layer>(SharedLayerTag);
    if (!sharedLayer) return false;
    // There is room for one callback, so a second request made before the first file is written
    // replaces the first one's callback.
    shareCallback = std::move(callback);

    RenderTexture* texture = RenderTexture::create(int(size().width), int(size().height));
    texture->capture(*sharedLayer);
    // The screen may have been left by the time the file is written.
    texture->saveAsJpeg("bestshot.jpg", [screen = Ref(this)](RenderTexture* saved, const std::string& path) {
        if (screen->isInScene()) screen->onScreenshotSaved(saved, path);
    });
    return true;
}

void SharingScene::onScreenshotSaved(RenderTexture*, const std::string& path) {
    // An empty callback is allowed; the picture is then just written.
    if (shareCallback) shareCallback(path);
}

void SharingScene::shareWithImage(const std::string& path) {
    NativeInterface::launchTwitterWithImage(shareText(platform()).c_str(), path.c_str());
}
