#include "FitVideoToArea.h"
#include "MediaPlayer.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(FitVideoToArea, FitsAndCentresWithHalvesToEven)
{
    struct Case {
        int videoW, videoH, areaW, areaH;
        ViewPlacement expected;
    };
    const Case cases[] = {
        {640, 480, 480, 320, {427, 320, 26, 0}},  // offset 26.5 goes to 26
        {640, 480, 482, 320, {427, 320, 28, 0}},  // offset 27.5 goes to 28
        {1280, 720, 480, 320, {480, 270, 0, 25}}, // the video is wider
        {720, 480, 480, 320, {480, 320, 0, 0}},   // equal aspects take the first branch
        {5, 2, 100, 1, {2, 1, 49, 0}},            // width 2.5 goes to 2
        {7, 2, 100, 1, {4, 1, 48, 0}},            // width 3.5 goes to 4
        {48, 64, 480, 320, {240, 320, 120, 0}},   // portrait
        {0, 480, 480, 320, {}},                   // no size: nothing to place
    };
    for (const Case& c : cases) {
        const ViewPlacement p = fitVideoToArea(c.videoW, c.videoH, c.areaW, c.areaH);
        EXPECT_EQ(p, c.expected) << c.videoW << "x" << c.videoH << " in " << c.areaW << "x" << c.areaH << ": "
                                 << p.viewWidth << "x" << p.viewHeight << "+" << p.viewOffsetX << "+"
                                 << p.viewOffsetY;
    }
}

TEST(SecondsToTimeFormatted, WritesHoursMinutesSeconds)
{
    EXPECT_EQ(secondsToTimeFormatted(3725), "01:02:05");
    EXPECT_EQ(secondsToTimeFormatted(65), "00:01:05");
    EXPECT_EQ(secondsToTimeFormatted(0), "00:00:00");
    EXPECT_EQ(secondsToTimeFormatted(360000), "100:00:00");
}

} // namespace
} // namespace lw
