#include <gtest/gtest.h>

#include "BitmapTestUtil.h"
#include "FrameComposer.h"

namespace lw {
namespace {

using test::flatBitmap;

const PaletteEntry lime{0, 255, 0};
const PaletteEntry black{0, 0, 0};

TEST(FrameComposerTest, WideCropIsCentredBetweenLimeBands)
{
    const PaletteEntry red{200, 10, 30};
    const Bitmap work = composeFrame(flatBitmap(100, 50, red), {100, 100}, {0, 25, 100, 75}, true);
    ASSERT_EQ(work.width(), 100);
    ASSERT_EQ(work.height(), 100);
    for (int x : {0, 50, 99}) {
        for (int y = 0; y < 100; ++y)
            ASSERT_EQ(work.pixelColor(x, y), y >= 25 && y < 75 ? red : lime) << x << ',' << y;
    }
}

TEST(FrameComposerTest, WithoutTransparencyTheMarginsAreBlack)
{
    const PaletteEntry blue{10, 20, 220};
    const Bitmap work = composeFrame(flatBitmap(50, 100, blue), {100, 100}, {25, 0, 75, 100}, false);
    EXPECT_EQ(work.pixelColor(24, 50), black);
    EXPECT_EQ(work.pixelColor(25, 50), blue);
    EXPECT_EQ(work.pixelColor(74, 50), blue);
    EXPECT_EQ(work.pixelColor(75, 50), black);
}

// Rounding can make the kept region a pixel larger than its destination; it
// is then scaled to fit, not cut or shifted.
TEST(FrameComposerTest, RegionOfAnotherSizeIsScaledIntoTheDestination)
{
    Bitmap region = flatBitmap(4, 3, {100, 100, 100});
    for (int y = 0; y < 3; ++y)
        region.setPixelColor(3, y, {200, 200, 200});
    const Bitmap work = composeFrame(region, {6, 6}, {1, 2, 4, 5}, true);
    EXPECT_EQ(work.pixelColor(0, 3), lime);
    EXPECT_EQ(work.pixelColor(4, 3), lime);
    EXPECT_EQ(work.pixelColor(1, 2), (PaletteEntry{100, 100, 100}));
    // The last column covers a third of a grey-100 pixel and a whole grey-200
    // one: (100 / 3 + 200) / (4 / 3) = 175.
    EXPECT_EQ(work.pixelColor(3, 4), (PaletteEntry{175, 175, 175}));
}

TEST(FrameComposerTest, NoRegionLeavesTheBackground)
{
    const Bitmap work = composeFrame(Bitmap(), {8, 8}, {0, 0, 8, 8}, true);
    EXPECT_EQ(work.pixelColor(4, 4), lime);
}

} // namespace
} // namespace lw
