#pragma once

#include <deque>

#include "Engine/Scene/Sprite.h"

// One stage on the map: its ground and its plate, with a castle, a flag or enemies on top.
class CustomSelectItemSprite : public engine::Sprite {
public:
    static CustomSelectItemSprite* create(int stage, bool isCleared) {
        return engine::make<CustomSelectItemSprite>(stage, isCleared);
    }
    bool init(int stage, bool isCleared);

    // These turn it into the picture of a pressed stage, and of a locked one.
    void select();
    void disable();

    // For the map's movies.
    void standFlag();
    void removeEnemies(float totalSeconds);

private:
    enum SelectItemTags { Flag, Castle, Enemy, Fog, Plate };

    static std::string getSpriteFrameName(int stage);
    // Builds the castle of a stage that has one, and tells whether it does.
    bool checkBoss(int stage, bool isCleared);
    // The middle of the line on which things stand.
    engine::Point top() const { return {size().width / 2, size().height - 4}; }
    void addFlag(engine::Point foot);

    void removeEnemy(float interval);
    void showFogEffect(engine::Point centre);
    void showManyFogEffects();

    float topInset = 0;                       // how much lower the castle and the enemies stand
    std::deque<engine::Ref<Sprite>> enemies;  // from left to right
};
