#include "Classes/Game/Layers/Background/BackLayer.h"

#include <algorithm>

#include "Classes/App/CommonFunction.h"
#include "Classes/App/Look.h"
#include "Classes/Game/Layers/Background/CloudsLayer.h"
#include "Classes/Game/Layers/Background/MountainsLayer.h"
#include "Classes/Game/Layers/Background/StarsLayer.h"

using namespace engine;

namespace {

constexpr const char* SkyFrame = "main_bg.png";
constexpr float MountainsY = 65;
constexpr float CloudsY = 170;
constexpr float StarsY = 220;

}  // namespace

bool BackLayer::init(int type, Rect shown) {
    view = shown;
    setLayers(type >= Day && type <= Castle ? static_cast<Type>(type) : Day);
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

    Sprite* flash = addSky(Flash);
    flash->setOpacity(FlashOpacity);
    flash->run(sequence(wait(0.05f), disappear(), wait(0.1f), appear(), wait(0.05f), removeSelf()));
    CommonFunction::myEffectPlayWithFile("SE_Thunder.mp3");
}

void BackLayer::setLayers(Type type) {
    addSky(Sky)->setColor(SkyColors[type]);
    addSea(type);
    addTagged(MountainsLayer::create(MountainColors[type], MountainsY, false, view), Mountains);
    addUpperScenery(type);
}

// The sky's picture is one colour, and is stretched to a view larger than itself. Behind a field that is
// placed and scaled in the window, it reaches a unit past the view's edges, so that no sum of the field's
// place and scale leaves a crack. The window's own stays in it, as the map lays one beside another.
Sprite* BackLayer::addSky(Tag tag) {
    const float overhang = view == Rect{{}, windowSize()} ? 0 : 1;
    const Point corner{view.minX() - overhang, view.minY() - overhang};
    Sprite* sky = addTagged(Sprite::create(SkyFrame), tag, corner, Anchor::BottomLeft);
    const auto [width, height] = sky->size();
    if (width > 0 && height > 0) {
        sky->setScaleX(std::max(1.f, (view.size.width + 2 * overhang) / width));
        sky->setScaleY(std::max(1.f, (view.size.height + 2 * overhang) / height));
    }
    return sky;
}

void BackLayer::addSea(Type type) {
    Sprite* sea = Sprite::create(type == Castle ? "main_bg_sea_boss.png" : "main_bg_sea.png");
    const float width = view.size.width;
    const float scaleX = sea->size().width > width ? width / sea->size().width : 1;
    sea->setScaleX(scaleX);
    addTagged(sea, Sea, {view.minX() + view.size.width / 2, 0}, Anchor::Bottom);
    if (view.minY() >= 0) return;

    // The sea's last rows are of one colour: below it they go on to the view's bottom.
    constexpr float LastRows = 1;  // in pixels, taken from inside the picture's edge
    SpriteFrame deep = sea->frame();
    deep.pixels = {{deep.pixels.minX(), deep.pixels.maxY() - 2 * LastRows},
                   {deep.pixels.size.width, LastRows}};
    deep.look = PictureLook::anything(deep.pixels);
    Sprite* below = make<Sprite>();
    below->setFrame(deep);
    below->setScaleX(scaleX);
    if (below->size().height > 0) below->setScaleY(-view.minY() / below->size().height);
    addPlaced(below, {view.minX() + view.size.width / 2, 0}, Anchor::Top);
}

void BackLayer::addUpperScenery(Type type) {
    if (type == Night || type == BloodRed) {
        addTagged(StarsLayer::create(StarsY), Stars);
    } else if (type == Castle) {
        addTagged(MountainsLayer::create(MountainColors[Castle], MountainsY, true, view), HangingMountains);
    } else {
        addTagged(CloudsLayer::create(CloudsY), Clouds);
    }
}
