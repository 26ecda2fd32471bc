#pragma once

#include "Classes/Game/Manager/PlayDelegate.h"

// What a battle tells its play layer.
class BMDelegate : public virtual PlayDelegate {
public:
    // The boss has lost a hit point.
    virtual void incrementProgress() = 0;

protected:
    ~BMDelegate() = default;
};
