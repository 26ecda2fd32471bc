#pragma once

#include "Classes/Game/Model/PlayerData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"

// The shapes that stand for the hero in the collision tests, and what the tests share.
namespace HeroBody {

inline float radius(const PlayerData& hero) { return (hero.backWidth + hero.frontWidth) * 0.5f; }

// Circles of that radius are centred on these.
inline engine::Point feet(const PlayerData& hero) {
    return {hero.backX() + radius(hero), hero.positionY + radius(hero)};
}
inline engine::Point waist(const PlayerData& hero) {
    return {feet(hero).x, hero.positionY + hero.bodyHeight * 0.5f};
}
inline engine::Point head(const PlayerData& hero) { return {feet(hero).x, hero.headY() - radius(hero)}; }

inline engine::Rect lowerHalf(const PlayerData& hero) {
    return {{hero.backX(), hero.positionY}, {hero.backWidth + hero.frontWidth, hero.bodyHeight * 0.5f}};
}

inline engine::Point midpoint(engine::Point a, engine::Point b) { return (a + b) * 0.5f; }

inline void kill(PlayerData& hero, engine::Point damage) {
    hero.isDead = true;
    LOG_DEBUG("damage position : (%d,%d)", engine::toInt(damage.x), engine::toInt(damage.y));
}

}  // namespace HeroBody
