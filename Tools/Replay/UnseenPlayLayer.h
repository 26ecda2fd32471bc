#pragma once

#include <optional>

#include "Classes/Game/Manager/PlayDelegate.h"
#include "Tools/Replay/Replay.h"

// A replay that stands in for the play layer: it notes the ends of the run and the steps that want a
// reply, and shows nothing.
template <class Delegate>
class UnseenPlayLayer : public Replay, protected Delegate {
protected:
    std::optional<PlayerMovie> runningMovie;
    bool isCurtainClosing = false;

private:
    void movePlayer(PlayerMovie movie) override { runningMovie = movie; }
    void showDarkLayer(const engine::Point&) override { isCurtainClosing = true; }
    void killPlayer() override { finish(Outcome::Killed); }

    void initBackGrounds(int) override {}
    void animatePlayer(PlayerAnimation) override {}
    void setPlayerPosition(const engine::Point&) override {}
    void setPlayerPositionX(float) override {}
    void setPlayerPositionY(float) override {}
    void boundPlayer() override {}
    void showDamageEffect(const engine::Point&) override {}
    void onReportStartEndingMovie() override {}
    void updateDarkLayer(float) override {}
};
