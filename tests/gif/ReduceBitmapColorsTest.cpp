/*
 * Checks reduceBitmapColors, which turns a picture into an 8-bit bitmap with a 256-entry colour
 * table. The tests cover the table laid out by each ColorReduction mode and the indices the pixels
 * get. Under Windows-style quantizing, the table has platform colours at both ends, the quantized
 * colours from entry 10, and black elsewhere. Fixed palettes fill their own leading entries and
 * leave the rest black. rmNone gives a 24-bit copy, and rmPalette uses a palette supplied by the
 * caller.
 */
#include "GifError.h"
#include "Palettes.h"
#include "ReduceBitmapColors.h"

#include <gtest/gtest.h>

#include <set>

namespace lw {
namespace {

Bitmap solid(int w, int h, PaletteEntry c)
{
    Bitmap b(w, h, PixelFormat::pf24bit);
    b.fill(c);
    return b;
}

// A smooth gradient with many distinct colours.
Bitmap gradient(int w, int h)
{
    Bitmap b(w, h, PixelFormat::pf24bit);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixelColor(x, y, {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                                   static_cast<std::uint8_t>((x + y) * 127 / (w + h))});
    return b;
}

// Collects every index the 8-bit result uses, read straight from its scan lines.
std::set<int> usedIndices(const Bitmap& b)
{
    std::set<int> used;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            used.insert(b.scanLine(y)[x]);
    return used;
}

// The first ten entries must be PlatformColors[0..9] and entries 246–255 must be
// PlatformColors[10..19].
void expectPlatformColoursAtBothEnds(const Palette& table)
{
    ASSERT_EQ(table.size(), 256u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(table[i], PlatformColors[i]) << i;
        EXPECT_EQ(table[246 + i], PlatformColors[10 + i]) << 246 + i;
    }
}

TEST(ReduceBitmapColors, SingleColourUnderQuantizeWindowsIsEntryTenEverywhere)
{
    const PaletteEntry colour{37, 91, 200};
    // Modes 0 to 6 run every dither mode. One exact colour leaves no error to spread, so all of
    // them must give index 10 everywhere.
    for (int mode = 0; mode <= 6; ++mode) {
        const Bitmap result = reduceBitmapColors(solid(7, 5, colour), ColorReduction::rmQuantizeWindows,
                                                 static_cast<DitherMode>(mode), 8);
        ASSERT_EQ(result.pixelFormat(), PixelFormat::pf8bit);
        const Palette& table = result.colorTable();
        expectPlatformColoursAtBothEnds(table);
        EXPECT_EQ(table[10], colour);
        for (std::size_t i = 11; i < 246; ++i)
            EXPECT_EQ(table[i], (PaletteEntry{})) << i;
        EXPECT_EQ(usedIndices(result), (std::set<int>{10})) << "dither mode " << mode;
    }
}

TEST(ReduceBitmapColors, FewColoursFillTheQuantizedEntriesInTreeOrderThenBlack)
{
    Bitmap b(3, 2, PixelFormat::pf24bit);
    const PaletteEntry red{250, 10, 10}, green{10, 250, 10}, blue{10, 10, 250};
    b.setPixelColor(0, 0, red);
    b.setPixelColor(1, 0, green);
    b.setPixelColor(2, 0, blue);
    b.setPixelColor(0, 1, blue);
    b.setPixelColor(1, 1, red);
    b.setPixelColor(2, 1, green);
    // Each colour has only one channel at 128 or above. Red gives child 4, green 2 and blue 1, so
    // ascending child order puts blue, green and red at entries 10, 11 and 12.
    const Bitmap result = reduceBitmapColors(b, ColorReduction::rmQuantizeWindows, DitherMode::dmFloydSteinberg, 8);
    const Palette& table = result.colorTable();
    expectPlatformColoursAtBothEnds(table);
    // Child index of bit 7: blue 1, green 2, red 4.
    EXPECT_EQ(table[10], blue);
    EXPECT_EQ(table[11], green);
    EXPECT_EQ(table[12], red);
    for (std::size_t i = 13; i < 246; ++i)
        EXPECT_EQ(table[i], (PaletteEntry{})) << i;
    // Pixel (0, 0) is red, so it gets entry 12.
    EXPECT_EQ(result.scanLine(0)[0], 12);
    EXPECT_EQ(result.scanLine(0)[1], 11);
    EXPECT_EQ(result.scanLine(0)[2], 10);
    EXPECT_EQ(result.scanLine(1)[0], 10);
}

TEST(ReduceBitmapColors, LimeIsAlwaysEntry250)
{
    const Bitmap result = reduceBitmapColors(gradient(40, 30), ColorReduction::rmQuantizeWindows,
                                             DitherMode::dmFloydSteinberg, 8);
    ASSERT_EQ(result.colorTable().size(), 256u);
    // Entry 250 is PlatformColors[14] in the fixed tail, so lime sits there whatever the picture.
    // The gradient still has to use more than 50 entries.
    EXPECT_EQ(result.colorTable()[250], (PaletteEntry{0, 255, 0}));
    EXPECT_GT(usedIndices(result).size(), 50u);
}

TEST(ReduceBitmapColors, QuantizeWithThreeBitsUsesEightEntriesOfA256Table)
{
    // Plain rmQuantize adds no platform colours. With 3 bits, only the first 8 entries can be
    // filled and all the others stay black.
    const Bitmap result = reduceBitmapColors(gradient(40, 30), ColorReduction::rmQuantize,
                                             DitherMode::dmFloydSteinberg, 3);
    ASSERT_EQ(result.colorTable().size(), 256u);
    for (std::size_t i = 8; i < 256; ++i)
        EXPECT_EQ(result.colorTable()[i], (PaletteEntry{})) << i;
    const std::set<int> used = usedIndices(result);
    EXPECT_LT(*used.rbegin(), 8);
    EXPECT_GT(used.size(), 4u);
}

TEST(ReduceBitmapColors, FixedPalettes)
{
    struct Case {
        ColorReduction reduction;
        PaletteEntry input;
        int index;
        std::size_t firstBlackTail; // table entries from here on are black
    };
    // firstBlackTail is the size of each fixed palette: 216, 256, 2, 4, 20, 256. dmNearest maps
    // the solid input to a single index. Mid-gray 128 goes to index 1 under monochrome.
    const Case cases[] = {
        {ColorReduction::rmNetscape, {47, 48, 252}, 11, 216},
        {ColorReduction::rmGrayScale, {90, 90, 90}, 90, 256},
        {ColorReduction::rmMonochrome, {128, 128, 128}, 1, 2},
        {ColorReduction::rmWindowsGray, {170, 170, 170}, 2, 4},
        {ColorReduction::rmWindows20, {250, 0, 5}, 13, 20},
        {ColorReduction::rmWindows256, {166, 202, 240}, 9, 256},
    };
    for (const Case& c : cases) {
        const Bitmap result = reduceBitmapColors(solid(2, 2, c.input), c.reduction, DitherMode::dmNearest, 8);
        ASSERT_EQ(result.colorTable().size(), 256u);
        EXPECT_EQ(usedIndices(result), (std::set<int>{c.index})) << int(c.reduction);
        for (std::size_t i = c.firstBlackTail; i < 256; ++i)
            EXPECT_EQ(result.colorTable()[i], (PaletteEntry{})) << int(c.reduction) << " entry " << i;
    }
}

TEST(ReduceBitmapColors, GrayScaleTableIsTheGrayRamp)
{
    Bitmap b(256, 1, PixelFormat::pf24bit);
    for (int x = 0; x < 256; ++x)
        b.setPixelColor(x, 0, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x)});
    // Every gray level is exact in the ramp, so dithering adds no error, and level x maps to index
    // x.
    const Bitmap result = reduceBitmapColors(b, ColorReduction::rmGrayScale, DitherMode::dmFloydSteinberg, 8);
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        EXPECT_EQ(result.colorTable()[static_cast<std::size_t>(i)], (PaletteEntry{v, v, v}));
        EXPECT_EQ(result.scanLine(0)[i], i);
    }
}

TEST(ReduceBitmapColors, NoneGivesATrueColourCopy)
{
    Bitmap b(2, 1, PixelFormat::pf8bit);
    b.setColorTable({{1, 2, 3}, {4, 5, 6}});
    b.scanLine(0)[1] = 1;
    // The unset pixel at (0, 0) reads as entry 0. The source bitmap is left in 8-bit form.
    const Bitmap result = reduceBitmapColors(b, ColorReduction::rmNone, DitherMode::dmNearest, 8);
    EXPECT_EQ(result.pixelFormat(), PixelFormat::pf24bit);
    EXPECT_EQ(result.pixelColor(0, 0), (PaletteEntry{1, 2, 3}));
    EXPECT_EQ(result.pixelColor(1, 0), (PaletteEntry{4, 5, 6}));
    EXPECT_EQ(b.pixelFormat(), PixelFormat::pf8bit);
}

TEST(ReduceBitmapColors, PaletteMethodUsesTheCallersPaletteOrGivesNothing)
{
    const Palette mine = {{0, 0, 0}, {200, 100, 0}};
    // {190, 90, 10} is nearer {200, 100, 0} than black, so every pixel gets index 1.
    const Bitmap result =
        reduceBitmapColors(solid(2, 2, {190, 90, 10}), ColorReduction::rmPalette, DitherMode::dmNearest, 8, &mine);
    EXPECT_EQ(result.colorTable()[1], mine[1]);
    EXPECT_EQ(usedIndices(result), (std::set<int>{1}));
    // With no palette or an empty one, the result is an empty bitmap.
    EXPECT_TRUE(reduceBitmapColors(solid(2, 2, {1, 1, 1}), ColorReduction::rmPalette, DitherMode::dmNearest, 8).empty());
    const Palette none;
    EXPECT_TRUE(
        reduceBitmapColors(solid(2, 2, {1, 1, 1}), ColorReduction::rmPalette, DitherMode::dmNearest, 8, &none).empty());
}

TEST(ReduceBitmapColors, OnePixelWideFloydSteinberg)
{
    // In a one-pixel-wide column, dithering has no neighbours to the left or right. Only the
    // output size is checked.
    const Bitmap result =
        reduceBitmapColors(gradient(1, 40), ColorReduction::rmQuantizeWindows, DitherMode::dmFloydSteinberg, 8);
    EXPECT_EQ(result.width(), 1);
    EXPECT_EQ(result.height(), 40);
}

} // namespace
} // namespace lw
