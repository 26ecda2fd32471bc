#pragma once

#include "Classes/Game/Model/ActionType.h"
#include "Engine/Core/Geometry.h"

// The hero's whole state, driven by PlayerLogic. Units and seconds; up is positive.
struct PlayerData {
    engine::Point position() const { return {positionX, positionY}; }
    float frontX() const { return positionX + frontWidth; }
    float backX() const { return positionX - backWidth; }
    float headY() const { return positionY + bodyHeight; }

    float gravity = 0;  // a magnitude
    float accelerationY = 0;
    float jumpVelocity = 0;
    float velocityY = 0;
    float positionX = 0;
    float positionY = 0;  // of his feet
    int direction = 0;    // +1 to the right, -1 to the left
    int jumpCount = 0;    // since he last landed
    ActionType actionType = ActionType::SingleJump;
    bool isWalking = false;  // he landed in this update's collision pass
    bool isFlying = false;
    bool isDead = false;
    bool isHeadBumped = false;
    bool isStaying = false;  // a conveyor or a lift carries him
    bool isAtGoal = false;
    float backWidth = 0;
    float frontWidth = 0;
    float bodyHeight = 0;
};
