/*
 * Checks pixel rotation, the mapping of upright rectangles back to stored coordinates, and
 * area-average scaling against decoded fixture frames. The rotation and rectangle tests work on
 * fixed numbers. The scaling tests decode the first frame of a fixture video and pass the
 * decoder's quarter turns to the converter, so rectangles are given in upright coordinates.
 */
#include "DecoderFixtures.h"
#include "FrameConverter.h"
#include "PixelRotation.h"
#include "VideoDecoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace lw::testvideo {
namespace {

// Each case is checked against a hand-worked clockwise turn, e.g. one turn makes the row 1 2 3 the
// right column, giving rows 4 1 / 5 2 / 6 3.
TEST(PixelRotation, TurnsClockwiseByQuarters)
{
    // A 3x2 picture of one byte per pixel:  1 2 3
    //                                       4 5 6
    const std::vector<uint8_t> src = {1, 2, 3, 4, 5, 6};
    struct Case {
        int turns;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},
        {1, {4, 1, 5, 2, 6, 3}},
        {2, {6, 5, 4, 3, 2, 1}},
        {3, {3, 6, 2, 5, 1, 4}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> dst(6);
        // An odd number of quarter turns swaps width and height, so the 3x2 source becomes 2 wide.
        const int outWidth = c.turns % 2 ? 2 : 3;
        rotatePixels(src.data(), 3, 2, 3, 1, c.turns, dst.data(), outWidth);
        EXPECT_EQ(dst, c.expected) << c.turns;
    }
}

TEST(FrameConverter, StoredRectFollowsTheTurn)
{
    // Stored 40x30; the upright rectangle (1, 2, 10, 5).
    struct Case {
        int turns;
        PixelRect expected;
    };
    // The upright picture is 30x40 after odd turns. For one turn, left is the upright top 2 and
    // top is 30 - 1 - 10 = 19. For two turns, left is 40 - 1 - 10 = 29 and top is 30 - 2 - 5 = 23.
    // For three turns, left is 40 - 2 - 5 = 33.
    const Case cases[] = {
        {0, {1, 2, 10, 5}},
        {1, {2, 19, 5, 10}},
        {2, {29, 23, 10, 5}},
        {3, {33, 1, 5, 10}},
    };
    for (const Case& c : cases) {
        const PixelRect r = storedRect({1, 2, 10, 5}, c.turns, 40, 30);
        EXPECT_EQ(r.left, c.expected.left) << c.turns;
        EXPECT_EQ(r.top, c.expected.top) << c.turns;
        EXPECT_EQ(r.width, c.expected.width) << c.turns;
        EXPECT_EQ(r.height, c.expected.height) << c.turns;
    }
}

TEST(FrameConverter, ScalesAnUprightRectangleByAreaAverage)
{
    VideoDecoder decoder(DecoderFixtures::get().portrait);
    const DecodedFrame frame = decoder.next();
    FrameConverter converter;
    // Passing the decoder's turns makes the converter read the stored picture as upright 48x64.
    const int turns = decoder.info().quarterTurns;

    // Upright: red rows 0..31, blue rows 32..63. A rectangle that straddles
    // the border evenly averages to half of each; one inside stays red.
    const RgbImage mixed = converter.toRgb(*frame.picture, turns, {8, 16, 32, 32}, 1, 1);
    // Rows 16 to 47 hold 16 red and 16 blue rows, so red and blue each average near half. The
    // tolerance of 12 absorbs compression error.
    EXPECT_NEAR(mixed.pixels[0], 128, 12);
    EXPECT_NEAR(mixed.pixels[2], 128, 12);
    // Rows 0 to 27 lie wholly in the red half, so all 24 scaled pixels must be strongly red and
    // weakly blue.
    const RgbImage red = converter.toRgb(*frame.picture, turns, {0, 0, 48, 28}, 6, 4);
    ASSERT_EQ(red.width, 6);
    ASSERT_EQ(red.height, 4);
    for (int i = 0; i < 24; ++i) {
        EXPECT_GT(red.pixels[i * 3], 200);
        EXPECT_LT(red.pixels[i * 3 + 2], 50);
    }
}

TEST(FrameConverter, ClipsTheRectangleToThePicture)
{
    VideoDecoder decoder(DecoderFixtures::get().lossless);
    const DecodedFrame frame = decoder.next();
    FrameConverter converter;
    // Half of this rectangle lies outside: only the inside is scaled.
    const RgbImage whole = converter.toRgb(*frame.picture, 0, {32, -24, 64, 48}, 4, 4);
    EXPECT_EQ(whole.width, 4);
    const Rgb c = frameColour(0);
    EXPECT_EQ(whole.pixels[0], c.r);
    // Left 64 lies at the right edge of a 64-wide picture, so no part is inside and the call
    // throws.
    EXPECT_THROW(converter.toRgb(*frame.picture, 0, {64, 0, 10, 10}, 4, 4), std::runtime_error);
}

} // namespace
} // namespace lw::testvideo
