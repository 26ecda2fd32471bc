#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Scene.h"

namespace engine {
class Menu;
class RenderTexture;
}  // namespace engine

// A screen that celebrates a result, and lets the player share a screenshot of it.
class SharingScene : public engine::Scene {
public:
    using ShareCallback = std::function<void(const std::string& path)>;

    void twitterTouched();
    virtual void rankingTouched() = 0;

    // Photographs the shared layer alone, and calls back on a later step, once the file is written.
    // False when there is no such layer.
    bool saveScreenshot(ShareCallback callback);

protected:
    static constexpr int SharedLayerTag = 2;

    // The icons in the bottom right corner: the way on, share and ranking.
    engine::Menu* createIconMenu(const std::string& leaveFrameName, std::function<void()> onLeave);

private:
    void onScreenshotSaved(engine::RenderTexture* texture, const std::string& path);
    static void shareWithImage(const std::string& path);

    ShareCallback shareCallback;
};
