/*
 * Judges each jump by replaying the recording with that jump moved or left out and seeing whether
 * it still wins. Touches must come in pairs, a press and then its release, and both are moved or
 * erased together. One replay walks forward through the recording, and trials run on copies of it.
 */
#include "Tools/Courses/Timing.h"

#include <algorithm>

namespace {

void moveJump(Touches& touches, std::size_t index, int ticks) {
    touches[index].tick += ticks;
    touches[index + 1].tick += ticks;
}

bool winsWithJumpMoved(StageReplay replay, Touches touches, std::size_t index, int ticks) {
    moveJump(touches, index, ticks);
    // A jump may share a tick with a neighbouring touch but not pass it.
    if (!std::ranges::is_sorted(touches, {}, &RecordedTouch::tick)) return false;
    replay.play(touches);
    return replay.hasWon();
}

// Hands `visit` each jump in turn. It may move that jump within its leeway.
void forEachJump(const ObjectsData& stage, const Touches& touches, int limit, auto&& visit) {
    StageReplay before(stage);
    for (std::size_t index = 0; index + 1 < touches.size(); index += 2) {
        const int tick = touches[index].tick;
        // Stopping `limit` ticks ahead leaves room to play the press at its earliest trial tick.
        before.playUntil(touches, [&] { return before.nextTick() >= tick - limit; });
        StageReplay atPress(before);
        atPress.playUntil(touches, [&] { return atPress.nextTick() >= tick; });
        if (atPress.hero().actionType != ActionType::SingleJump) continue;

        Jump jump{index, atPress.hero().positionX};
        while (jump.early < limit && winsWithJumpMoved(before, touches, index, -jump.early - 1)) ++jump.early;
        while (jump.late < limit && winsWithJumpMoved(before, touches, index, jump.late + 1)) ++jump.late;
        visit(jump);
    }
}

}  // namespace

std::vector<Jump> measureJumps(const ObjectsData& stage, const Touches& touches, int limit) {
    std::vector<Jump> jumps;
    forEachJump(stage, touches, limit, [&](const Jump& jump) { jumps.push_back(jump); });
    return jumps;
}

// Works from front to back, so each jump is tried without those already dropped.
void dropNeedlessJumps(const ObjectsData& stage, Touches& touches) {
    for (auto press = touches.begin(); press != touches.end();) {
        StageReplay replay(stage);
        replay.playUntil(touches, [&] { return replay.nextTick() >= press->tick; });
        const bool isJump = replay.hero().actionType == ActionType::SingleJump;
        if (isJump) replay.play(Touches(press + 2, touches.end()));
        press = replay.hasWon() ? touches.erase(press, press + 2) : press + 2;
    }
}

void centreJumps(const ObjectsData& stage, Touches& touches, int limit) {
    // Moving one jump makes room for its neighbours, or takes some away.
    constexpr int Passes = 4;
    for (int pass = 0; pass < Passes; ++pass) {
        forEachJump(stage, touches, limit,
                    [&](const Jump& jump) { moveJump(touches, jump.index, (jump.late - jump.early) / 2); });
    }
}
