#include "SoundSync.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(SoundSync, CorrectsOnlyBeyondTheToleranceAndOnlyOnceHeard)
{
    // Sound written from 1000 ms; each step: picture clock, device played,
    // written so far, and the correction expected.
    struct Step {
        int pictureMs;
        int64_t playedUs, writtenUs;
        int expected;
    };
    const Step steps[] = {
        {1000, 0, 250000, 0},      // in step
        {1040, 0, 250000, 0},      // 40 ms behind: within tolerance
        {1100, 0, 250000, 100},    // the device has not started: drop 100 ms
        {1300, 100000, 350000, 0}, // the cut is not heard before 250 ms have played
        {1400, 250000, 400000, 50}, // heard 1000 + 250 + 100 = 1350: 50 behind
        {1500, 400000, 500000, -50}, // heard 1000 + 400 + 150 = 1550: 50 ahead, pad
        {1600, 500000, 600000, 0},  // heard 1000 + 500 + 100 = 1600
    };
    SoundSync sync;
    sync.start(1000);
    for (const Step& s : steps)
        EXPECT_EQ(sync.correction(s.pictureMs, s.playedUs, s.writtenUs), s.expected) << s.pictureMs;
    EXPECT_EQ(sync.lastOffsetMs(), 0);
    // A new start forgets what was cut before.
    sync.start(5000);
    EXPECT_EQ(sync.correction(5000, 0, 0), 0);
    EXPECT_EQ(sync.correction(5100, 0, 0), 100);
}

} // namespace
} // namespace lw
