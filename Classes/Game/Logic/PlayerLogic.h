#pragma once

#include "Classes/Game/Model/PlayerData.h"

// The hero's physics, in a stage and in a battle. `weight` scales time.
class PlayerLogic {
public:
    static bool initPlayer(PlayerData& hero);
    // Puts him left of the screen, to walk in.
    static void initPlayerPositionX(PlayerData& hero);
    static void copyPlayer(const PlayerData& from, PlayerData& to) { to = from; }

    // One step of free motion. Nothing here stops him: the collision tests do.
    static void updatePlayerWithoutCollision(PlayerData& hero, float dt, float weight);
    // A stroll to the right, on the level.
    static void updatePlayerSlowly(PlayerData& hero, float dt, float weight);

    // He lands.
    static void setPlayerWalk(PlayerData& hero);
    static void setPlayerJump(PlayerData& hero);
    static void setPlayerSpringJump(PlayerData& hero);
    // He is in the air without having jumped.
    static void setPlayerDrop(PlayerData& hero);
    // The same, and a climb faster than a jump is cut short.
    static void setPlayerDropStrongly(PlayerData& hero);
    // Thrust on, and thrust off.
    static void setPlayerFly(PlayerData& hero);
    static void setPlayerFall(PlayerData& hero);
    static void setPlayerSpringFly(PlayerData& hero);
    static void setPlayerPositionX(PlayerData& hero, float x) { hero.positionX = x; }
    static void setPlayerDirection(PlayerData& hero, bool front) { hero.direction = front ? 1 : -1; }

    static bool canPlayerJump(const PlayerData& hero);
    static bool isPlayerWalking(const PlayerData& hero) { return hero.isWalking; }
    static bool isPlayerJumping(const PlayerData& hero) { return hero.jumpCount > 0; }
    static bool isPlayerRising(const PlayerData& hero) { return hero.accelerationY > 0; }
    static bool getIsPlayersDirectionFront(const PlayerData& hero) { return hero.direction > 0; }
};
