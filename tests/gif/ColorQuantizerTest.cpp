#include "ColorQuantizer.h"
#include "GifError.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

Palette quantize(int maxColors, const Palette& pixels)
{
    ColorQuantizer quantizer(maxColors, 8);
    for (const PaletteEntry& p : pixels)
        quantizer.insertPixel(p.red, p.green, p.blue);
    EXPECT_EQ(quantizer.colorCount(), static_cast<int>(quantizer.getColorTable().size()));
    return quantizer.getColorTable();
}

TEST(ColorQuantizer, LeavesComeOutInChildIndexOrder)
{
    // Level-0 child index is red bit 4, green bit 2, blue bit 1 of bit 7:
    // red 4, green 2, blue 1, so the table lists blue, green, red.
    EXPECT_EQ(quantize(8, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}),
              (Palette{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}));
}

TEST(ColorQuantizer, ReducesTheNewestDeepestNodeFirst)
{
    // Four colours, three allowed. Black and (0,0,1) part at level 7, and so
    // do (255,255,254) and white; the latter level-7 node is the newer one, so
    // it absorbs its two leaves: (255+255)/2, (255+255)/2, (254+255)/2.
    EXPECT_EQ(quantize(3, {{0, 0, 0}, {0, 0, 1}, {255, 255, 254}, {255, 255, 255}}),
              (Palette{{0, 0, 0}, {0, 0, 1}, {255, 255, 254}}));
    // With the pairs inserted the other way round the dark pair merges.
    EXPECT_EQ(quantize(3, {{255, 255, 254}, {255, 255, 255}, {0, 0, 0}, {0, 0, 1}}),
              (Palette{{0, 0, 0}, {255, 255, 254}, {255, 255, 255}}));
}

TEST(ColorQuantizer, AveragesTruncateAndCountEveryPixel)
{
    // Three pixels in one leaf after reduction to one colour: sums / 3 truncated.
    EXPECT_EQ(quantize(1, {{10, 0, 0}, {11, 0, 0}, {11, 0, 2}}), (Palette{{10, 0, 0}}));
    EXPECT_EQ(quantize(1, {{200, 100, 50}, {200, 100, 50}, {0, 0, 0}}), (Palette{{133, 66, 33}}));
}

TEST(ColorQuantizer, NeverHoldsMoreLeavesThanAllowed)
{
    ColorQuantizer quantizer(16, 8);
    for (int i = 0; i < 4096; ++i) {
        quantizer.insertPixel(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11),
                              static_cast<std::uint8_t>(i / 16));
        ASSERT_LE(quantizer.colorCount(), 16);
    }
    EXPECT_GE(quantizer.colorCount(), 2);
}

TEST(ColorQuantizer, RefusesMoreThanEightBits)
{
    try {
        ColorQuantizer quantizer(8, 9);
        FAIL() << "nine bits accepted";
    } catch (const GifError& e) {
        EXPECT_STREQ(e.what(), "ColorBits must be 8 or less");
    }
}

} // namespace
} // namespace lw
