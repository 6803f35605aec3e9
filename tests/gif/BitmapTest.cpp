/*
 * Checks Bitmap storage and access. 24-bit rows hold blue, green and red from the top row down,
 * with padded stride. Indexed formats pack pixels high bits first and convert through their colour
 * table. The mask is one bit per pixel. Rows and mask bits outside the image throw GifError.
 * RasterReader gives a converted view without changing the bitmap. RasterWriter fills a target
 * with an 8-bit image and a 256-entry table, and reports each misuse by message.
 */
#include "Bitmap.h"
#include "GifError.h"
#include "RasterAccess.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(Bitmap, TrueColourRowsAreBlueGreenRedFromTheTop)
{
    Bitmap b(2, 2, PixelFormat::pf24bit);
    b.setPixelColor(1, 0, {10, 20, 30});
    const std::uint8_t* top = b.scanLine(0);
    EXPECT_EQ(top[3], 30);
    EXPECT_EQ(top[4], 20);
    EXPECT_EQ(top[5], 10);
    // Two pixels take 6 bytes, padded to a stride of 8, a multiple of 4; pixel 1 starts at byte 3.
    EXPECT_EQ(b.stride(), 8u);
    // Pixels that were never set read as black.
    EXPECT_EQ(b.pixelColor(1, 1), (PaletteEntry{0, 0, 0}));
}

TEST(Bitmap, IndexedFormatsConvertToTrueColourThroughTheirTable)
{
    const Palette table = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    struct Case {
        PixelFormat format;
        std::uint8_t firstByte; // pixels 0.. of row 0
        std::vector<PaletteEntry> expected;
    };
    const Case cases[] = {
        {PixelFormat::pf1bit, 0b10100000, {table[1], table[0], table[1], table[0]}},
        {PixelFormat::pf4bit, 0x32, {table[3], table[2], table[0], table[0]}},
        {PixelFormat::pf8bit, 2, {table[2], table[0], table[0], table[0]}},
    };
    for (const Case& c : cases) {
        Bitmap b(4, 1, c.format);
        b.setColorTable(table);
        b.scanLine(0)[0] = c.firstByte;
        // The conversion happens in place, through the table, before the pixels are read back.
        b.setPixelFormat(PixelFormat::pf24bit);
        ASSERT_EQ(b.pixelFormat(), PixelFormat::pf24bit);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.pixelColor(x, 0), c.expected[static_cast<std::size_t>(x)]) << bitsPerPixel(c.format) << " bits, x " << x;
    }
}

TEST(Bitmap, MaskIsOneBitPerPixel)
{
    Bitmap b(10, 2, PixelFormat::pf24bit);
    EXPECT_FALSE(b.transparent());
    b.setMaskBit(9, 1, true);
    EXPECT_TRUE(b.transparent());
    EXPECT_TRUE(b.maskBit(9, 1));
    EXPECT_FALSE(b.maskBit(8, 1));
    EXPECT_FALSE(b.maskBit(9, 0));
    // x 10 is one past the last column of a 10-wide bitmap.
    EXPECT_THROW(b.maskBit(10, 0), GifError);
}

TEST(Bitmap, RowsOutsideTheImageAreRefused)
{
    Bitmap b(3, 3, PixelFormat::pf8bit);
    EXPECT_THROW(b.scanLine(3), GifError);
    EXPECT_THROW(b.scanLine(-1), GifError);
}

TEST(RasterReader, ReadsAConvertedCopyAndLeavesTheBitmapAlone)
{
    Bitmap b(1, 1, PixelFormat::pf8bit);
    b.setColorTable({{1, 2, 3}});
    const RasterReader reader(b, PixelFormat::pf24bit);
    // Byte 0 holds blue (3) and byte 2 holds red (1), while the bitmap itself stays 8-bit.
    EXPECT_EQ(reader.scanLine(0)[0], 3);
    EXPECT_EQ(reader.scanLine(0)[2], 1);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::pf8bit);
}

TEST(RasterWriter, GivesAnEightBitBitmapWithA256EntryTable)
{
    Bitmap target;
    {
        RasterWriter writer(target, PixelFormat::pf8bit, 3, 2, {{9, 8, 7}, {6, 5, 4}});
        writer.scanLine(0)[2] = 1;
        writer.scanLine(1)[0] = 0;
    }
    ASSERT_EQ(target.width(), 3);
    ASSERT_EQ(target.height(), 2);
    EXPECT_EQ(target.pixelFormat(), PixelFormat::pf8bit);
    // The two given entries are padded with black up to 256.
    ASSERT_EQ(target.colorTable().size(), 256u);
    EXPECT_EQ(target.colorTable()[1], (PaletteEntry{6, 5, 4}));
    EXPECT_EQ(target.colorTable()[2], (PaletteEntry{0, 0, 0}));
    EXPECT_EQ(target.scanLine(0)[2], 1);
}

TEST(RasterWriter, ReportsItsErrors)
{
    Bitmap target;
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const GifError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // 4-bit targets are refused, zero width or height is invalid, and row 2 is outside a height of
    // 2. After updateBitmap the writer has no image, so scanLine fails.
    EXPECT_EQ(message([&] { RasterWriter w(target, PixelFormat::pf4bit, 2, 2, {}); }), "Unsupported PixelFormat");
    EXPECT_EQ(message([&] { RasterWriter w(target, PixelFormat::pf8bit, 0, 2, {}); }), "Invalid image dimensions");
    EXPECT_EQ(message([&] { RasterWriter w(target, PixelFormat::pf24bit, 2, 0, {}); }), "Invalid image dimensions");
    EXPECT_EQ(message([&] {
                  RasterWriter w(target, PixelFormat::pf8bit, 2, 2, {});
                  w.scanLine(2);
              }),
              "Scan line index out of range");
    EXPECT_EQ(message([&] {
                  RasterWriter w(target, PixelFormat::pf8bit, 2, 2, {});
                  w.scanLine(0);
                  w.updateBitmap();
                  w.scanLine(0);
              }),
              "Image has no DIB");
}

} // namespace
} // namespace lw
