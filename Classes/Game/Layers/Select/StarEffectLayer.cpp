/*
 * Moves five stars out to the points of a regular pentagon and then together onto the end point.
 * The caller must let expand run its time before it calls converge, as neither waits for the
 * other.
 */
#include "Classes/Game/Layers/Select/StarEffectLayer.h"

#include "Classes/App/Services/TrigonManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

bool StarEffectLayer::init(Point startPoint, Point end) {
    endPoint = end;
    setSprites(startPoint);
    return true;
}

void StarEffectLayer::setSprites(Point startPoint) {
    for (int angle : {0, 72, 144, 216, 288}) {
        Sprite* star = Sprite::create("select_star.png");
        star->setPosition(startPoint);
        star->run(forever(rotateBy(1, TrigonManager::FullTurn)));
        addChild(star);
        stars[angle] = star;
    }
}

void StarEffectLayer::expand(float seconds) {
    constexpr float Radius = 150;
    const TrigonManager& trigon = *TrigonManager::getInstance();
    // The star at 72 degrees moves by about (46, 143), which is 150 times its cosine and sine.
    for (auto [angle, star] : stars)
        star->run(moveBy(seconds, Point{trigon.cos(angle), trigon.sin(angle)} * Radius));
}

void StarEffectLayer::converge(float seconds) {
    for (auto [angle, star] : stars) star->run(moveTo(seconds, endPoint));
}
