/*
 * Decides whether the hero touches a boss, an attack or a gate in a battle. Bosses and attacks are
 * passed as a position and a size to a shared overload, while a gate is a platform: touching it
 * changes the hero's own record instead of harming him.
 */
#include "Classes/Game/Boss/Manager/BattleData.h"
#include "Classes/Game/Logic/CollisionLogic.h"
#include "Classes/Game/Logic/PlayerLogic.h"

using engine::Rect;

namespace {

// A rising hero never lands. Over the gate he must cross its top between the two records: with the
// top at 100, going from 104 to 98 lands him.
bool landsOn(const GateData& gate, const PlayerData& hero, const PlayerData& previous) {
    if (hero.velocityY > 0) return false;
    const auto [left, top] = gate.position;
    const auto [width, height] = gate.size;
    const bool staysOverIt = previous.positionX > left && hero.positionX < left + width;
    if (staysOverIt) return previous.positionY > top && hero.positionY <= top;

    constexpr float Ankles = 0.1f;  // of his height
    const Rect feet{{hero.backX(), hero.positionY},
                    {hero.backWidth + hero.frontWidth, hero.bodyHeight * Ankles}};
    // The target reaches one gate height below and above the top, so a gate 1 high with its top at
    // 100 is met from 99 to 101.
    return feet.intersects({{left, top - height}, {width, 2 * height}});
}

}  // namespace

bool CollisionLogic::checkPlayerCollision(const BossData& boss, PlayerData& hero, Point& damage) {
    return checkPlayerCollision(boss.position, hero, boss.size.width, boss.size.height, damage);
}

bool CollisionLogic::checkPlayerCollision(const AttackData& attack, PlayerData& hero, Point& damage) {
    return checkPlayerCollision(attack.position, hero, attack.size.width, attack.size.height, damage);
}

bool CollisionLogic::checkPlayerCollision(GateData& gate, PlayerData& hero, const PlayerData& previous,
                                          Point&) {
    gate.isStoodOn = landsOn(gate, hero, previous);
    if (gate.isStoodOn) {
        // Puts him exactly on the top, undoing any drop past it.
        hero.positionY = gate.position.y;
        PlayerLogic::setPlayerWalk(hero);
    }
    // A gate does no harm, so the landing is told by isStoodOn and not by the result.
    return false;
}
