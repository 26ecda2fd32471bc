/*
 * Steps a DataManager with this object as its delegate. Requests noted during an update are
 * answered straight after it, as if each movie had finished at once, so the run needs no view.
 */
#include "Tools/Replay/StageReplay.h"

using Manager = engine::Ref<DataManager>;

StageReplay::StageReplay(ObjectsData stage, DMObjectsDelegate* objects)
    : manager(Manager::adopt(DataManager::createWithStage(std::move(stage), _GameMode::ModeNormal))) {
    manager->setDelegate(this);
    manager->setObjectsDelegate(objects);
    manager->initObjects();
}

// The base copy carries over the tick, the update count, the ending and any pending request. The
// clone must then report to this object, or its callbacks would not reach the copy.
StageReplay::StageReplay(const StageReplay& other)
    : UnseenPlayLayer(other), manager(Manager::adopt(other.manager->clone())) {
    manager->setDelegate(this);
}

void StageReplay::touch(bool isDown) {
    if (isDown) {
        manager->touchBegan();
    } else {
        manager->touchEnded();
    }
}

void StageReplay::update() {
    manager->update(StepTime);
    // Answered before the movies, so a movie that this reply starts is still finished in the same
    // update.
    if (std::exchange(isCurtainClosing, false)) manager->updateEndingStatus(EndingMovieStatus::Darkening);
    // A reply may ask for the next step.
    while (const auto movie = std::exchange(runningMovie, std::nullopt)) finishMovie(*movie);
}

void StageReplay::finishMovie(PlayerMovie movie) {
    switch (movie) {
        case PlayerMovie::Jump: return manager->updateSwitchingStatus(SwitchingMovieStatus::PipeJump);
        case PlayerMovie::Descend: return manager->updateSwitchingStatus(SwitchingMovieStatus::Descent);
        case PlayerMovie::Ascend: return manager->updateSwitchingStatus(SwitchingMovieStatus::Ascent);
        case PlayerMovie::Goal: return manager->updateEndingStatus(EndingMovieStatus::GoalPose);
        // These two wait for no reply, so the manager is told nothing.
        case PlayerMovie::Walk:
        case PlayerMovie::Stay: return;
    }
}
