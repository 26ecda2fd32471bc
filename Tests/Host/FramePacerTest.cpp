/*
 * Runs the pacer on a simulated clock, with no window and no real waiting. The pacer tests add a
 * drawing time to `now`, pass it to sleepAfterFrame and add the returned sleep, so each answer
 * shifts the frames after it. Frames are counted between seconds 2 and 3, once the stall is past.
 * The tally is fed frame times in the same way.
 */
#include "Host/FramePacer.h"
#include "Host/FrameTally.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FramePacer, FollowsATrueVsyncAndOtherwiseTheSteps) {
    const struct {
        int claimedRate;
        bool waits;
        int framesASecond;
    } displays[] = {{0, false, 90}, {60, false, 90}, {144, false, 90}, {60, true, 60}, {144, true, 144}};

    for (const auto [claimedRate, waits, framesASecond] : displays) {
        host::FramePacer pacer(1.0 / 90, claimedRate, 0);
        int frames = 0;
        for (double now = 0; now < 3; frames += now >= 2 && now < 3) {
            now += now == 0 ? 0.5 : 0.002;  // the first frame stalls
            // A waiting display holds the frame until its next refresh: at 60 Hz, 0.502 s is 30.12
            // refreshes, so the frame ends at 31 / 60 s.
            if (waits) now = std::ceil(now * claimedRate) / claimedRate;
            now += pacer.sleepAfterFrame(now);
        }
        EXPECT_NEAR(frames, framesASecond, 1) << claimedRate << " Hz, waits: " << waits;
    }
}

TEST(FramePacer, KeepsThePaceOfAnUnevenRendererButMakesUpNoStall) {
    host::FramePacer pacer(1.0 / 90, 0, 0);
    int frames = 0, framesJustAfterTheStall = 0;
    double now = 0;
    for (int frame = 0; now < 3; ++frame) {
        const bool stalls = frame == 90;
        // Two frames take 0.021 s against 2 / 90 = 0.0222 s, yet the longer one alone overruns its
        // step of 0.0111 s.
        now += stalls ? 0.5 : frame % 2 ? 0.013 : 0.008;  // in all, a little less than a step
        frames += now >= 2 && now < 3;
        framesJustAfterTheStall += now > 1.5 && now < 1.55;
        now += pacer.sleepAfterFrame(now);
    }
    EXPECT_NEAR(frames, 90, 1);
    EXPECT_LE(framesJustAfterTheStall, 6);
}

TEST(FrameTally, CountsTheFramesAndTheLongestThatAPictureStood) {
    host::FrameTally tally(10);
    double now = 10;
    for (int frame = 1; frame <= 90; ++frame) {
        now += frame == 45 ? 0.052 : 1.0 / 90;  // one hitch, as a new screen's first frame
        tally.frameBegins(now);
    }
    EXPECT_EQ(tally.frameCount(), 90);
    EXPECT_NEAR(tally.seconds(), 89 / 90.0 + 0.052, 1e-9);
    EXPECT_NEAR(tally.framesASecond(), 90 / tally.seconds(), 1e-9);
    EXPECT_NEAR(tally.longestFrame(), 0.052, 1e-9);
}
