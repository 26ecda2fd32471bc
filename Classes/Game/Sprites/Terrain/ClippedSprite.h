#pragma once

#include "Engine/Scene/Sprite.h"

// Shows only the top left part of a frame. Ground and platforms are tiled with these.
class ClippedSprite : public engine::Sprite {
public:
    static ClippedSprite* createWithSpriteFrameName(const std::string& frameName, engine::Size part) {
        return engine::makeWith(&ClippedSprite::initWithSpriteFrameName, frameName, part);
    }
    bool initWithSpriteFrameName(const std::string& frameName, engine::Size part) {
        if (!initWithFrameName(frameName)) return false;
        crop(part);
        return true;
    }
};
