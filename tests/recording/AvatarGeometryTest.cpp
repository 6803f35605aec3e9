/*
 * Checks recording geometry against fixed numbers: capture intervals and GIF delays for 1 to 30
 * fps, fitting a crop into the avatar box together with frame size and source and destination
 * rectangles, and the order and gauge values of assembly steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AssemblyPlan.h"
#include "AvatarGeometry.h"

namespace lw {
namespace {

TEST(CaptureIntervalTest, OneToThirtyFramesPerSecond)
{
    // These are 1000 / fps rounded to nearest: 3 fps gives 333, 6 fps gives 167 and 7 fps gives
    // 143.
    const std::vector<int> expected{1000, 500, 333, 250, 200, 167, 143, 125, 111, 100,
                                    91,   83,  77,  71,  67,  62,  59,  56,  53,  50,
                                    48,   45,  43,  42,  40,  38,  37,  36,  34,  33};
    for (int fps = 1; fps <= 30; ++fps)
        EXPECT_EQ(captureIntervalMs(fps), expected[fps - 1]) << fps << " fps";
}

TEST(GifDelayTest, HundredthsForOneToThirtyFramesPerSecond)
{
    // Each delay is the interval divided by 10 and truncated: 167 ms gives 16, 125 ms gives 12 and
    // 67 ms gives 6.
    const std::vector<int> expected{100, 50, 33, 25, 20, 16, 14, 12, 11, 10, 9, 8, 7, 7, 6,
                                    6,   5,  5,  5,  5,  4,  4,  4,  4,  4,  3, 3, 3, 3, 3};
    for (int fps = 1; fps <= 30; ++fps)
        EXPECT_EQ(gifDelayCs(captureIntervalMs(fps)), expected[fps - 1]) << fps << " fps";
}

struct FitCase {
    const char* name;
    CropRect crop;
    int videoWidth, videoHeight;
    int avatarWidth, avatarHeight;
    double fitWidth, fitHeight;
    PixelSize frame;
    PixelBounds source;
    PixelBounds destination;
};

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, FitFrameSizeAndRectangles)
{
    const FitCase& c = GetParam();
    const FitSize fit = fitCropIntoBox(c.crop, c.avatarWidth, c.avatarHeight);
    EXPECT_DOUBLE_EQ(fit.width, c.fitWidth);
    EXPECT_DOUBLE_EQ(fit.height, c.fitHeight);
    const PixelSize frame = frameSize(fit, c.crop, c.videoWidth, c.videoHeight);
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(sourceRect(c.crop, frame.width, c.videoWidth), c.source);
    EXPECT_EQ(destinationRect(c.crop, fit, c.avatarWidth, c.avatarHeight), c.destination);
}

// Wide: the 200 by 100 crop fits the 100 box as 100 by 50, a factor of 0.5. The 640 by 480 video
// becomes 320 by 240, the crop edges 40, 60, 240, 160 halve to 20, 30, 120, 80, and the picture
// sits 25 down. Rounded: 64/333 of 480 is 92.25, giving 92. The destination top 22.29 and bottom
// 41.71 round to 22 and 42, so 20 rows instead of 19.4.
INSTANTIATE_TEST_SUITE_P(
    Crops, FitTest,
    testing::Values(
        // Wider crop: full width, centred vertically; the picture halves.
        FitCase{"Wide", {40, 60, 200, 100}, 640, 480, 100, 100, 100, 50, {320, 240},
                {20, 30, 120, 80}, {0, 25, 100, 75}},
        // Taller crop: full height; the vertical factor 0.5 scales the picture.
        FitCase{"Tall", {0, 0, 100, 200}, 640, 480, 100, 100, 50, 100, {320, 240},
                {0, 0, 50, 100}, {25, 0, 75, 100}},
        // The box's own aspect fills the box through the height branch.
        FitCase{"SameAspect", {100, 50, 300, 150}, 640, 480, 128, 64, 128, 64, {273, 205},
                {43, 21, 171, 85}, {0, 0, 128, 64}},
        // Odd sizes: the destination rounds each edge on its own.
        FitCase{"Rounded", {3, 7, 333, 101}, 640, 480, 64, 64, 64, 64.0 / 333 * 101, {123, 92},
                {1, 1, 65, 21}, {0, 22, 64, 42}},
        // A small video enlarged.
        FitCase{"Enlarged", {8, 0, 32, 32}, 48, 32, 128, 128, 128, 128, {192, 128},
                {32, 0, 160, 128}, {0, 0, 128, 128}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// With 3 frames, alternation visits 0, 1, 2 and then 2, 1, 0. The six steps put the gauge at the
// rounded sixths of 100.
TEST(AssemblyStepsTest, AlternationRunsBackAndSplitsTheGauge)
{
    const std::vector<AssemblyStep> expected{{0, 17}, {1, 33}, {2, 50},
                                             {2, 67}, {1, 83}, {0, 100}};
    EXPECT_EQ(assemblySteps(3, true), expected);
}

TEST(AssemblyStepsTest, OnePassFillsTheGaugeInTens)
{
    const auto steps = assemblySteps(10, false);
    ASSERT_EQ(steps.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(steps[i], (AssemblyStep{i, (i + 1) * 10}));
}

TEST(AssemblyStepsTest, NoFramesNoSteps)
{
    EXPECT_TRUE(assemblySteps(0, true).empty());
}

} // namespace
} // namespace lw
