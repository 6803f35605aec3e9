/*
 * Checks that `parseConvertArguments` turns the words after `convert` into a `ConvertRequest`. It
 * covers the defaults when only a video and `-o` are given, each option in both the "--name value"
 * and "--name=value" spellings with options before and after the video, and size text read with
 * the window's rule.
 */
#include <gtest/gtest.h>

#include "CliError.h"
#include "ConvertRequest.h"

namespace lw {
namespace {

TEST(ConvertRequest, DefaultsAreTheWholeVideoAtTenFramesIntoAHundredSquare)
{
    const ConvertRequest r = parseConvertArguments({"in.mp4", "-o", "out.gif"});
    EXPECT_EQ(r.input, "in.mp4");
    EXPECT_EQ(r.output, "out.gif");
    // Start, end and crop are optional values; leaving them empty means the whole video,
    // uncropped.
    EXPECT_FALSE(r.startMs);
    EXPECT_FALSE(r.endMs);
    EXPECT_FALSE(r.crop);
    EXPECT_EQ(r.framesPerSecond, 10);
    EXPECT_EQ(r.avatarWidth, 100);
    EXPECT_EQ(r.avatarHeight, 100);
    EXPECT_FALSE(r.alternate);
    EXPECT_FALSE(r.quiet);
}

TEST(ConvertRequest, ReadsEveryOptionInEitherSpelling)
{
    // Options come both before and after the video name, and the short `-q` is mixed with the long
    // forms.
    const ConvertRequest r =
        parseConvertArguments({"--start", "00:00:01.5", "--end=7", "--crop", "10,20,300,200", "in.mkv",
                               "--fps=16", "--size", "128x64", "--output=o.gif", "--alternate", "-q",
                               "--threads", "3"});
    // "00:00:01.5" becomes 1500 ms and a bare "7" becomes 7000 ms, so a plain number is read as
    // seconds.
    EXPECT_EQ(r.startMs, 1500);
    EXPECT_EQ(r.endMs, 7000);
    ASSERT_TRUE(r.crop);
    EXPECT_EQ(r.crop->left, 10);
    EXPECT_EQ(r.crop->top, 20);
    EXPECT_EQ(r.crop->width, 300);
    EXPECT_EQ(r.crop->height, 200);
    EXPECT_EQ(r.framesPerSecond, 16);
    EXPECT_EQ(r.avatarWidth, 128);
    EXPECT_EQ(r.avatarHeight, 64);
    EXPECT_EQ(r.output, "o.gif");
    EXPECT_TRUE(r.alternate);
    EXPECT_TRUE(r.quiet);
    EXPECT_EQ(r.threads, 3);
}

TEST(ConvertRequest, SizeTextGoesThroughTheWindowsParser)
{
    // The last number after a separator is the height, as in the window.
    const ConvertRequest r = parseConvertArguments({"in", "-o", "o", "--size", "128*64*32"});
    // For "128*64*32" the first number is the width, the last is the height and the middle 64 is
    // dropped.
    EXPECT_EQ(r.avatarWidth, 128);
    EXPECT_EQ(r.avatarHeight, 32);
}

} // namespace
} // namespace lw
