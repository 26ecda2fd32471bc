#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Layer.h"

// A layer that plays movies: chains of numbered steps, each of which asks for the next when it ends.
template <class MovieType>
class MovieLayer : public engine::Layer {
public:
    // A request for the step that is running is ignored.
    void callMovieAnimation(MovieType type, int step) {
        if (type == movieType && step == movieStep) return;
        movieType = type;
        movieStep = step;
        playStep(type, step);
    }

protected:
    virtual void playStep(MovieType type, int step) = 0;

    // Runs the script on the actor, and goes on to that step of the same movie when it has ended.
    void play(engine::Node* actor, engine::Script script, int nextStep) {
        auto goOn = [this, type = movieType, nextStep] { callMovieAnimation(type, nextStep); };
        actor->run(engine::sequence(std::move(script), engine::call(goOn)));
    }

    MovieType movieType{};
    int movieStep = 0;
};
