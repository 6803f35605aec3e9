#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "CliVideos.h"
#include "GifRead.h"
#include "TempDir.h"
#include "VideoFixtures.h"

namespace lw::test {
namespace {

int frameNumberAt(const DecodedFrame& frame, int x, int y)
{
    const Rgb c = frame.colorAt(x, y);
    return testvideo::frameNumberOf({c.r, c.g, c.b});
}

DecodedGif convertNumbered(const std::vector<std::string>& options)
{
    const testvideo::TempDir dir;
    const std::string out = dir.file("avatar.gif");
    std::vector<std::string> args{"convert", CliVideos::numbered(), "-o", out, "--quiet"};
    args.insert(args.end(), options.begin(), options.end());
    const CliResult run = runCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folderEntries(dir.file("")), std::vector<std::string>{"avatar.gif"});
    return decodeGifFile(out);
}

struct OrderCase {
    std::vector<std::string> options;
    std::vector<int> frameNumbers; // of the video frames, in GIF order
    int delay;                     // hundredths of a second
};

class FrameOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(FrameOrderTest, TakesTheFramesOnScreenAtEveryIntervalWithTheWindowsDelay)
{
    const OrderCase& c = GetParam();
    const DecodedGif gif = convertNumbered(c.options);
    EXPECT_EQ(gif.screenWidth, 100);
    EXPECT_EQ(gif.screenHeight, 100);
    EXPECT_EQ(gif.loopCount, 0);
    std::vector<int> numbers;
    for (const DecodedFrame& f : gif.frames) {
        numbers.push_back(frameNumberAt(f, 50, 50));
        EXPECT_EQ(f.delay, c.delay);
    }
    EXPECT_EQ(numbers, c.frameNumbers);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, FrameOrderTest,
    testing::Values(
        // Frame n of the 25 fps video is on screen from n * 40 ms.
        OrderCase{{"--start", "0.2", "--end", "00:00:01"}, {5, 7, 10, 12, 15, 17, 20, 22}, 10},
        OrderCase{{"--start", "0.2", "--end", "1", "--alternate"},
                  {5, 7, 10, 12, 15, 17, 20, 22, 22, 20, 17, 15, 12, 10, 7, 5}, 10},
        // 16 fps: every 62 ms, shown for 6 hundredths.
        OrderCase{{"--start", "00:00:01.500", "--end", "2", "--fps", "16"},
                  {37, 39, 40, 42, 43, 45, 46, 48, 49}, 6},
        // No clip given: the whole video at 2 frames a second.
        OrderCase{{"--fps", "2"}, {0, 12, 25, 37}, 50},
        // An end past the video is the video's end.
        OrderCase{{"--start", "1.7", "--end", "10"}, {42, 45, 47}, 10}));

struct MarginCase {
    std::string crop;
    int left, top, right, bottom; // where the picture lands; the rest is margin
};

class MarginTest : public testing::TestWithParam<MarginCase> {};

TEST_P(MarginTest, MarginsOfAnotherAspectAreTransparent)
{
    const MarginCase& c = GetParam();
    const DecodedGif gif = convertNumbered({"--crop", c.crop, "--end", "0.5"});
    ASSERT_EQ(gif.frames.size(), 5u);
    for (const DecodedFrame& f : gif.frames) {
        ASSERT_TRUE(f.transparent);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                ASSERT_EQ(f.indexAt(x, y) == f.transparentIndex, !inside) << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Crops, MarginTest,
                         testing::Values(MarginCase{"0,0,64,32", 0, 25, 100, 75},   // wide: bands above and below
                                         MarginCase{"16,0,32,48", 17, 0, 83, 100},  // tall: bands left and right
                                         MarginCase{"0,0,64,48", 0, 12, 100, 88})); // the whole 4:3 picture

TEST(ConvertCommand, WritesTheSameBytesOnOneCoreAndOnSeveral)
{
    const testvideo::TempDir dir;
    std::vector<std::string> outputs;
    for (const char* threads : {"1", "2", "3"}) {
        const std::string out = dir.file(std::string("t") + threads + ".gif");
        const CliResult run = runCli({"convert", CliVideos::moving(), "-o", out, "--quiet", "--crop",
                                      "20,10,120,90", "--fps", "25", "--size", "64x64", "--alternate",
                                      "--threads", threads});
        ASSERT_EQ(run.status, 0) << run.err;
        outputs.push_back(readFile(out));
    }
    EXPECT_EQ(decodeGif(outputs[0]).frames.size(), 100u);
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
}

TEST(ConvertCommand, SaysWhereTheGifIsUnlessQuiet)
{
    const testvideo::TempDir dir;
    const std::string out = dir.file("a.gif");
    const CliResult run = runCli({"convert", CliVideos::numbered(), "-o", out, "--end", "0.3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, out + ": 3 frames of 100x100\n");
    // Not a terminal: no progress bar.
    EXPECT_EQ(run.err, "");
}

TEST(ConvertCommand, HelpAndVersionAnswerOnStandardOutput)
{
    const CliResult help = runCli({"convert", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--crop L,T,W,H"), std::string::npos);
    EXPECT_NE(help.out.find("refused, not clipped"), std::string::npos);
    const CliResult version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("loopwright-cli ", 0), 0u);
}

} // namespace
} // namespace lw::test
