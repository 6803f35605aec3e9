/*
 * Checks `progressLine`'s text: a bar of the given width that fills with `#` as frames are done,
 * the done/total count, and the elapsed time as minutes:seconds.tenths.
 */
#include <gtest/gtest.h>

#include "ProgressBar.h"

namespace lw {
namespace {

TEST(ProgressLine, ShowsDoneOfTotalAndElapsedTime)
{
    EXPECT_EQ(progressLine(0, 50, 0.0, 10), "[..........] 0/50 frames  0:00.0");
    // 23 of 50 over 10 cells is 4.6, shown as 4 marks; 1.27 s shows as 0:01.2, so both are cut
    // down, not rounded.
    EXPECT_EQ(progressLine(23, 50, 1.27, 10), "[####......] 23/50 frames  0:01.2");
    EXPECT_EQ(progressLine(50, 50, 75.0, 10), "[##########] 50/50 frames  1:15.0");
    EXPECT_EQ(progressLine(0, 0, 0.5, 4), "[....] 0/0 frames  0:00.5");
}

} // namespace
} // namespace lw
