#include "Classes/Game/Layers/Background/BackLayer.h"

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/Game/Layers/Background/CloudsLayer.h"
#include "Classes/Game/Layers/Background/MountainsLayer.h"
#include "Classes/Game/Layers/Background/StarsLayer.h"
#include "Classes/Game/Sprites/Widgets.h"

using namespace engine;

namespace {

constexpr const char* SkyFrame = "main_bg.png";
constexpr float MountainsY = 65;
constexpr float CloudsY = 170;
constexpr float StarsY = 220;

}  // namespace

bool BackLayer::init(int type, float width) {
    setLayers(type >= Day && type <= Castle ? static_cast<Type>(type) : Day, width);
    return true;
}

void BackLayer::forEachScenery(auto&& visit) {
    for (Tag tag : {Mountains, Clouds, Stars, HangingMountains}) {
        if (auto* scenery = child<SceneryLayer>(tag)) visit(*scenery);
    }
}

void BackLayer::update(float dt, float weight) {
    forEachScenery([=](SceneryLayer& scenery) { scenery.update(dt, weight); });
}

void BackLayer::updateSlowly(float dt, float weight) {
    forEachScenery([=](SceneryLayer& scenery) { scenery.updateSlowly(dt, weight); });
}

void BackLayer::ringThunder() {
    constexpr std::uint8_t FlashOpacity = 229;
    if (child(Flash)) return;

    Sprite* flash = addTagged(Sprite::create(SkyFrame), Flash, {}, Anchor::BottomLeft);
    flash->setOpacity(FlashOpacity);
    flash->run(sequence(wait(0.05f), disappear(), wait(0.1f), appear(), wait(0.05f), removeSelf()));
    CommonFunction::myEffectPlayWithFile("SE_Thunder.mp3");
}

void BackLayer::setLayers(Type type, float width) {
    addTagged(Widgets::tintedSprite(SkyFrame, SkyColors[type]), Sky, {}, Anchor::BottomLeft);
    addSea(type, width);
    addTagged(MountainsLayer::create(MountainColors[type], MountainsY, false), Mountains);
    addUpperScenery(type);
}

void BackLayer::addSea(Type type, float width) {
    Sprite* sea = Sprite::create(type == Castle ? "main_bg_sea_boss.png" : "main_bg_sea.png");
    if (sea->size().width > width) sea->setScaleX(width / sea->size().width);
    addTagged(sea, Sea, {width / 2, 0}, Anchor::Bottom);
}

void BackLayer::addUpperScenery(Type type) {
    if (type == Night || type == BloodRed) {
        addTagged(StarsLayer::create(StarsY), Stars);
    } else if (type == Castle) {
        addTagged(MountainsLayer::create(MountainColors[Castle], MountainsY, true), HangingMountains);
    } else {
        addTagged(CloudsLayer::create(CloudsY), Clouds);
    }
}
