/*
 * Replays a recording at each window width, using a delayed copy for the odd ones. The width is
 * global to the program, so it is put back at the end.
 */
#include "Tools/Courses/Widths.h"

#include "Engine/Core/Device.h"
#include "Tools/Replay/StageReplay.h"

Touches delayedForOddWidth(const ObjectsData& stage, const Touches& touches) {
    Touches delayed = touches;
    StageReplay replay(stage);
    for (RecordedTouch& touch : delayed) {
        replay.playUntil(touches, [&] { return replay.nextTick() >= touch.tick; });
        // Delays add up: a touch made beyond two such switchers comes 2 ticks later.
        for (const auto& [x, switcher] : stage.switchers)
            touch.tick += !switcher.isStart && x < replay.hero().positionX;
    }
    return delayed;
}

std::vector<int> widthsLost(const ObjectsData& stage, const Touches& touches) {
    // Worked out before the loop changes the width.
    const Touches delayed = delayedForOddWidth(stage, touches);
    const float presentWidth = engine::device.windowSize.width;
    std::vector<int> lost;
    for (int width : WindowWidths) {
        engine::device.windowSize.width = static_cast<float>(width);
        StageReplay replay(stage);
        replay.play(width % 2 ? delayed : touches);
        if (!replay.hasWon()) lost.push_back(width);
    }
    engine::device.windowSize.width = presentWidth;
    return lost;
}
