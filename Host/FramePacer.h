#pragma once

namespace host {

// Says how long to sleep after each frame. With vsync the display sets the pace and there is no sleep;
// without it, or where the driver only pretends, frames keep to the game's steps. Times are in seconds.
class FramePacer {
public:
    // A `vsyncRate` of 0 means that there is none.
    FramePacer(double stepSeconds, int vsyncRate, double now);

    double sleepAfterFrame(double now);

private:
    double stepSeconds;
    double refreshSeconds;
    double due;
    int earlyFrames = 0;  // in a row
};

}  // namespace host
