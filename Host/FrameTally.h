#pragma once

#include <algorithm>

namespace host {

// Counts the frames of a stretch of time and how long the longest of them stood on the screen, from the
// start of one frame to the start of the next. Times are in seconds.
class FrameTally {
public:
    // The tally begins with a frame that begins then.
    explicit FrameTally(double firstFrame) : since(firstFrame), last(firstFrame) {}

    // As each frame after the first begins: the one before it has stood its whole time.
    void frameBegins(double now) {
        ++frames;
        longest = std::max(longest, now - last);
        last = now;
    }

    int frameCount() const { return frames; }
    double seconds() const { return last - since; }
    double framesASecond() const { return seconds() > 0 ? frames / seconds() : 0; }
    double longestFrame() const { return longest; }

private:
    double since;
    double last;
    int frames = 0;
    double longest = 0;
};

}  // namespace host
