/*
 * Checks GifDocument::add, which turns a Bitmap into a GifFrame. Indexed bitmaps keep their table
 * and indices whatever reduction is set. rmNone builds a map in order of first appearance and
 * fails beyond 256 colours. The quantize modes give 256-entry maps. Mask bits add a black entry
 * used as the transparent index. A failed add throws GifError and leaves the document as it was,
 * and progress goes to a handler set on the document.
 */
#include "Bitmap.h"
#include "GifDocument.h"
#include "GifError.h"
#include "GifFrame.h"
#include "GraphicControlExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

GifColor gifColor(const PaletteEntry& e)
{
    return {e.red, e.green, e.blue};
}

// Returns the GifError message, or "no error" if add succeeds, so failures can be compared as
// strings.
std::string failureOf(GifDocument& document, const Bitmap& bitmap)
{
    try {
        document.add(bitmap);
    } catch (const GifError& e) {
        return e.what();
    }
    return "no error";
}

// A 24-bit bitmap whose pixel i (row by row) has colour number i.
Bitmap distinctColours(int width, int height)
{
    // Red is the low byte of i, green the next byte and blue always 7, so up to 65536 pixels get
    // distinct colours: pixel 17 is (17, 0, 7) and pixel 256 is (0, 1, 7).
    Bitmap b(width, height, PixelFormat::pf24bit);
    for (int i = 0; i < width * height; ++i)
        b.setPixelColor(i % width, i / width, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7});
    return b;
}

TEST(BitmapImport, IndexedBitmapsKeepTheirTableAndIndices)
{
    struct Case {
        PixelFormat format;
        int colours;
    };
    // Each format gets a full table of 2^bits entries.
    for (const Case c : {Case{PixelFormat::pf8bit, 256}, Case{PixelFormat::pf4bit, 16}, Case{PixelFormat::pf1bit, 2}}) {
        const int width = 13, height = 3;
        Bitmap b(width, height, c.format);
        Palette table;
        for (int i = 0; i < c.colours; ++i)
            table.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 9});
        b.setColorTable(table);
        // Index of pixel (x, y): (x * 5 + y * 3) mod colours, packed high bits first.
        const int bits = bitsPerPixel(c.format);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int index = (x * 5 + y * 3) % c.colours;
                const int bit = x * bits;
                // The shift puts the index at the high end of its byte. At 4 bits, x 0 shifts by 4
                // into the high nibble and x 1 shifts by 0 into the low one; at 1 bit, x 13 would
                // start a third byte, so width 13 fills two.
                b.scanLine(y)[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
            }
        GifDocument document;
        // Monochrome reduction is set, yet every table entry must survive, so indexed input is not
        // reduced.
        document.setColorReduction(ColorReduction::rmMonochrome); // must not matter
        // add returns the index of the new frame.
        ASSERT_EQ(document.add(b), 0);
        GifFrame& frame = document.frame(0);
        ASSERT_EQ(frame.colorMap().count(), c.colours) << bits << " bits";
        for (int i = 0; i < c.colours; ++i)
            EXPECT_EQ(frame.colorMap().colors()[static_cast<std::size_t>(i)], gifColor(table[static_cast<std::size_t>(i)]));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(frame.pixel(x, y), (x * 5 + y * 3) % c.colours) << bits << " bits at " << x << "," << y;
        EXPECT_EQ(document.width(), width);
        EXPECT_EQ(document.height(), height);
    }
}

TEST(BitmapImport, NoneTakesColoursInOrderOfFirstAppearanceUpTo256)
{
    GifDocument document;
    document.setColorReduction(ColorReduction::rmNone);
    Bitmap b = distinctColours(16, 16);
    // Repeat an early colour late so that it is found, not added again.
    b.setPixelColor(15, 15, b.pixelColor(3, 0));
    b.setPixelColor(14, 15, {250, 250, 250});
    ASSERT_EQ(document.add(b), 0);
    const GifFrame& frame = document.frame(0);
    ASSERT_EQ(frame.colorMap().count(), 255);
    EXPECT_EQ(frame.data()[255], 3);
    EXPECT_EQ(frame.data()[254], 254);
    EXPECT_EQ(frame.colorMap().colors()[254], (GifColor{250, 250, 250}));
    EXPECT_EQ(frame.colorMap().colors()[17], (GifColor{17, 0, 7}));

    // An untouched 16 by 16 image has exactly 256 colours, which still fits.
    EXPECT_EQ(document.add(distinctColours(16, 16)), 1);
    EXPECT_EQ(document.frame(1).colorMap().count(), 256);
}

TEST(BitmapImport, FailedAddLeavesTheDocumentAsItWas)
{
    GifDocument document;
    document.setColorReduction(ColorReduction::rmNone);
    ASSERT_EQ(document.add(distinctColours(4, 2)), 0);
    // 257 by 2 gives 514 distinct colours, beyond the 256 that rmNone can hold; frame count and
    // size stay as they were.
    EXPECT_EQ(failureOf(document, distinctColours(257, 2)), "Color table overflow");
    EXPECT_EQ(document.frameCount(), 1);
    EXPECT_EQ(document.width(), 4);
    EXPECT_EQ(document.height(), 2);

    document.setColorReduction(ColorReduction::rmPalette);
    // Both failures under rmPalette also leave one frame of width 4.
    EXPECT_EQ(failureOf(document, distinctColours(30, 30)), "Scan line index out of range");
    EXPECT_EQ(failureOf(document, Bitmap(65536, 1, PixelFormat::pf8bit)), "Range check error");
    EXPECT_EQ(document.frameCount(), 1);
    EXPECT_EQ(document.width(), 4);
}

TEST(BitmapImport, EmptyBitmapGivesAnEmptyFrame)
{
    GifDocument document;
    // A bitmap of width zero still adds frame 0, which is empty, and the document width stays 0.
    EXPECT_EQ(document.add(Bitmap(0, 5, PixelFormat::pf24bit)), 0);
    EXPECT_TRUE(document.frame(0).empty());
    EXPECT_EQ(document.width(), 0);
}

TEST(BitmapImport, QuantizeWindowsGivesA256EntryMapWithLimeAt250)
{
    GifDocument document;
    document.setColorReduction(ColorReduction::rmQuantizeWindows);
    document.setDitherMode(DitherMode::dmFloydSteinberg);
    Bitmap b(5, 5, PixelFormat::pf24bit);
    b.fill({200, 30, 30});
    document.add(b);
    const GifColorMap& map = document.frame(0).colorMap();
    ASSERT_EQ(map.count(), 256);
    // The single image colour appears at entry 10, and every pixel maps to it.
    EXPECT_EQ(map.colors()[250], (GifColor{0, 255, 0}));
    EXPECT_EQ(map.colors()[10], (GifColor{200, 30, 30}));
    EXPECT_EQ(document.frame(0).pixel(4, 4), 10);
}

TEST(BitmapImport, QuantizeWithThreeBitsStillGivesA256EntryMap)
{
    GifDocument document;
    document.setColorReduction(ColorReduction::rmQuantize);
    // With 3 reduction bits only the first 8 entries are used; the other 248 are black, and every
    // index is below 8.
    document.setReductionBits(3);
    document.add(distinctColours(20, 10));
    const GifFrame& frame = document.frame(0);
    ASSERT_EQ(frame.colorMap().count(), 256);
    for (std::size_t i = 8; i < 256; ++i)
        EXPECT_EQ(frame.colorMap().colors()[i], (GifColor{0, 0, 0})) << i;
    for (std::size_t i = 0; i < frame.dataSize(); ++i)
        ASSERT_LT(frame.data()[i], 8);
}

TEST(BitmapImport, TransparencyMaskGetsAnAppendedBlackEntry)
{
    // 8-bit, four entries; entry 3 unused, entry 1 used most. The map is
    // sorted by use (1, 0, 2), entry 3 dropped, black appended as entry 3.
    Bitmap b(4, 2, PixelFormat::pf8bit);
    b.setColorTable({{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    const std::uint8_t indices[2][4] = {{1, 1, 1, 0}, {0, 2, 1, 1}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            b.scanLine(y)[x] = indices[y][x];
    // Pixels (0, 0) and (3, 1) are marked; both hold index 1 in the bitmap.
    b.setMaskBit(0, 0, true);
    b.setMaskBit(3, 1, true);
    GifDocument document;
    document.add(b);
    const GifFrame& frame = document.frame(0);
    const GifColorMap& map = frame.colorMap();
    ASSERT_EQ(map.count(), 4);
    EXPECT_EQ(map.colors()[0], (GifColor{20, 0, 0}));
    EXPECT_EQ(map.colors()[1], (GifColor{10, 0, 0}));
    EXPECT_EQ(map.colors()[2], (GifColor{30, 0, 0}));
    EXPECT_EQ(map.colors()[3], (GifColor{0, 0, 0}));
    const std::vector<std::uint8_t> pixels(frame.data(), frame.data() + frame.dataSize());
    // Old index 1 becomes 0, 0 becomes 1 and 2 stays 2, while both masked pixels take the appended
    // black entry 3. Row 0 {1,1,1,0} gives 3,0,0,1 and row 1 {0,2,1,1} gives 1,2,0,3.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{3, 0, 0, 1, 1, 2, 0, 3}));
    // The transparent index is carried by the frame's graphic control extension.
    ASSERT_NE(frame.graphicControlExtension(), nullptr);
    EXPECT_TRUE(frame.graphicControlExtension()->transparent());
    EXPECT_EQ(frame.graphicControlExtension()->transparentColorIndex(), 3);
}

TEST(BitmapImport, MaskWithoutMarksOrAFullMapAddsNoTransparency)
{
    Bitmap unmarked(2, 1, PixelFormat::pf8bit);
    unmarked.setColorTable({{1, 1, 1}, {2, 2, 2}});
    unmarked.scanLine(0)[1] = 1;
    // A bitmap marked transparent but with no mask bits set gets no black entry and no
    // transparency.
    unmarked.setTransparent(true);

    Bitmap full = distinctColours(16, 16);
    // The 256-entry map has no room for the black entry, so the mask bit is ignored and no
    // extension is added.
    full.setMaskBit(0, 0, true);

    GifDocument document;
    document.setColorReduction(ColorReduction::rmNone);
    document.add(unmarked);
    document.add(full);
    EXPECT_EQ(document.frame(0).colorMap().count(), 2);
    EXPECT_FALSE(document.frame(0).transparent());
    EXPECT_EQ(document.frame(1).colorMap().count(), 256);
    EXPECT_FALSE(document.frame(1).transparent());
    EXPECT_TRUE(document.frame(1).extensions().empty());
}

TEST(BitmapImport, ReportsConvertingProgress)
{
    GifDocument document;
    std::vector<std::pair<ProgressStage, int>> seen;
    // Each call is recorded with its stage and percent; every call must carry the "Converting..."
    // message.
    document.setProgressHandler([&](ProgressStage stage, int percent, const std::string& message) {
        EXPECT_EQ(message, "Converting...");
        seen.emplace_back(stage, percent);
    });
    document.add(Bitmap(3, 70, PixelFormat::pf24bit));
    // Rows 0, 32 and 64 of 70: 0 %, 45.7 -> 46 %, 91.4 -> 91 %.
    const std::vector<std::pair<ProgressStage, int>> expected = {{ProgressStage::psStarting, 0},
                                                                 {ProgressStage::psRunning, 0},
                                                                 {ProgressStage::psRunning, 46},
                                                                 {ProgressStage::psRunning, 91},
                                                                 {ProgressStage::psEnding, 100}};
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace lw
