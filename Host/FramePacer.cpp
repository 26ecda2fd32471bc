#include "Host/FramePacer.h"

#include <algorithm>

namespace host {
namespace {

// A frame that takes less than this share of a refresh has not waited for the display.
constexpr double EarlyShare = 0.8;
// A driver with true vsync lets a few frames through early, while its queue fills.
constexpr int EarlyFramesOfPretence = 20;
// A frame that comes a little late is made up by the next, so that an uneven renderer keeps the pace;
// after a longer stall the lost time is given up, not made up with a burst of frames.
constexpr int FramesMadeUp = 1;

}  // namespace

FramePacer::FramePacer(double stepSeconds, int vsyncRate, double now)
    : stepSeconds(stepSeconds), refreshSeconds(vsyncRate > 0 ? 1.0 / vsyncRate : 0), due(now) {}

double FramePacer::sleepAfterFrame(double now) {
    const bool trustsVsync = refreshSeconds > 0 && earlyFrames < EarlyFramesOfPretence;
    const double interval = trustsVsync ? std::min(refreshSeconds * EarlyShare, stepSeconds) : stepSeconds;
    due += interval;
    if (trustsVsync) earlyFrames = now < due ? earlyFrames + 1 : 0;

    due = std::max(due, now - FramesMadeUp * interval);
    return std::max(due - now, 0.0);
}

}  // namespace host
