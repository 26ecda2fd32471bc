#pragma once

#include "Classes/Game/Manager/MovieStatus.h"

// Hears that the hero's sprite has finished a step of a movie.
class PlayerDelegate {
public:
    virtual void reportSwitchingMovieAnimationDone(SwitchingMovieStatus) {}
    virtual void reportEndingMovieAnimationDone(EndingMovieStatus) {}

protected:
    ~PlayerDelegate() = default;
};
