/*
 * Exercises GifColorMap, the colour table held by a document (global) or by a frame (local). The
 * tests cover how colour values are packed and unpacked, how indices are given out, and lookup,
 * removal and bounds checks. They also cover optimize, which reorders entries by how often pixels
 * use them and rewrites those pixels. Tables are built through GifDocument and GifFrame because
 * optimize counts uses from frame pixel data, and for the global table it counts only frames
 * without their own table. Errors arrive as GifError with fixed messages, while out-of-range reads
 * warn through the document and fall back to entry 0.
 */
#include "GifDocument.h"
#include "GifError.h"
#include "GraphicControlExtension.h"
#include "WarningRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

using ::testing::ElementsAre;

// Builds a colour with all three channels at level; the uint8_t cast wraps levels above 255.
ColorValue grey(int level)
{
    return rgb2Color({static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level),
                      static_cast<std::uint8_t>(level)});
}

// Appends grey(0) .. grey(count-1), so entry i holds grey(i) when the table started empty.
void fill(GifColorMap& map, int count)
{
    for (int i = 0; i < count; ++i)
        map.add(grey(i));
}

TEST(ColorConversion, RedIsTheLowByte)
{
    // Red sits in the low byte and blue in the third, so 0x00332211 unpacks to red 0x11, green
    // 0x22, blue 0x33. Packing drops the top byte, as the round trip of 0xFF445566 shows.
    EXPECT_EQ(color2RGB(0x00332211), (GifColor{0x11, 0x22, 0x33}));
    EXPECT_EQ(rgb2Color({0x11, 0x22, 0x33}), 0x00332211u);
    EXPECT_EQ(rgb2Color(color2RGB(0xFF445566)), 0x00445566u);
}

TEST(ColorMap, BitsPerPixelIsTheSmallestFittingPower)
{
    // Each pair is an entry count and its expected bits: the smallest b with 2^b >= count, e.g. 5
    // entries need 3 bits since 4 < 5 <= 8. Zero entries give 0 bits and one entry gives 1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3},
                                         {9, 4}, {17, 5}, {64, 6}, {65, 7}, {128, 7}, {129, 8}, {256, 8}};
    for (auto [count, bits] : cases) {
        // A fresh document for each case, so every table starts empty.
        GifDocument doc;
        fill(doc.globalColorMap(), count);
        EXPECT_EQ(doc.globalColorMap().bitsPerPixel(), bits) << count << " entries";
    }
}

TEST(ColorMap, AddGivesIndicesAndOverflowsAt257)
{
    GifDocument doc;
    GifColorMap& map = doc.globalColorMap();
    // add does not check for duplicates, so the same colour gets indices 0 and 1.
    EXPECT_EQ(map.add(kLime), 0);
    EXPECT_EQ(map.add(kLime), 1);
    fill(map, 254);
    EXPECT_EQ(map.count(), 256);
    // The 257th add must throw with the overflow text; the inner catch checks the message and
    // rethrows so that EXPECT_THROW still sees a GifError.
    EXPECT_THROW(
        {
            try {
                map.add(kLime);
            } catch (const GifError& e) {
                EXPECT_STREQ(e.what(), "Color table overflow");
                throw;
            }
        },
        GifError);
    // The failed add leaves the table at 256 entries.
    EXPECT_EQ(map.count(), 256);
}

TEST(ColorMap, IndexOfSearchDirectionFollowsOptimized)
{
    GifDocument doc;
    auto frame = std::make_unique<GifFrame>(&doc);
    GifColorMap& map = frame->colorMap();
    fill(map, 8);
    map.remove(7);
    map.add(grey(2)); // the same colour at 2 and 7
    // Before optimizing, indexOf returns the later duplicate, 7, so it searches from the end; a
    // colour that is absent gives -1.
    EXPECT_EQ(map.indexOf(grey(2)), 7);
    EXPECT_EQ(map.indexOf(grey(99)), -1);

    // Sorting by use makes the table optimized; pixels use entry 7 most, then
    // entry 2, so the duplicates end up at 0 and 1 and the first match wins.
    frame->setBounds(0, 0, 4, 1);
    // Pixels use entry 7 three times and entry 2 once; every other entry is unused and dropped,
    // which leaves two entries.
    const std::uint8_t pixels[] = {7, 7, 7, 2};
    std::copy(std::begin(pixels), std::end(pixels), frame->data());
    ASSERT_TRUE(map.optimize());
    ASSERT_TRUE(map.optimized());
    EXPECT_EQ(map.count(), 2);
    EXPECT_EQ(map.indexOf(grey(2)), 0);
}

TEST(ColorMap, AddUniqueReusesAnExistingEntry)
{
    GifDocument doc;
    GifColorMap& map = doc.globalColorMap();
    map.add(0x0000FF);
    map.add(0x00FF00);
    // addUnique returns the existing index for a colour already present and appends only new
    // colours.
    EXPECT_EQ(map.addUnique(0x00FF00), 1);
    EXPECT_EQ(map.addUnique(0xFF0000), 2);
    EXPECT_EQ(map.count(), 3);
}

TEST(ColorMap, RemoveShiftsLaterEntriesAndChecksTheIndex)
{
    GifDocument doc;
    GifColorMap& map = doc.globalColorMap();
    fill(map, 4);
    map.remove(1);
    ASSERT_EQ(map.count(), 3);
    EXPECT_EQ(map.color(1), grey(2));
    // Both -1 and the count, 3, are outside the table; each must throw and leave the table as it
    // was.
    for (int bad : {-1, 3}) {
        try {
            map.remove(bad);
            ADD_FAILURE() << "no failure for " << bad;
        } catch (const GifError& e) {
            EXPECT_STREQ(e.what(), "Invalid color index");
        }
    }
    EXPECT_EQ(map.count(), 3);
}

TEST(ColorMap, ReadingOutsideTheTableWarnsAndReadsEntryZero)
{
    GifDocument doc;
    test::WarningRecorder warnings(doc);
    GifColorMap& map = doc.globalColorMap();
    // An empty table throws instead of falling back, since there is no entry 0 to read.
    try {
        map.color(0);
        ADD_FAILURE() << "empty table read";
    } catch (const GifError& e) {
        EXPECT_STREQ(e.what(), "Color table is empty");
    }
    fill(map, 3);
    map.remove(0); // entries now grey(1), grey(2)
    // Indices 5 and -1 are outside the two-entry table; each read warns and returns entry 0,
    // grey(1).
    EXPECT_EQ(map.color(5), grey(1));
    EXPECT_EQ(map.color(-1), grey(1));
    EXPECT_THAT(warnings.messages,
                ElementsAre("Invalid color index", "Invalid color index", "Invalid color index"));
}

TEST(ColorMap, ClearEmptiesAndForgetsTheOrder)
{
    GifDocument doc;
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(0, 0, 2, 1);
    frame->setPixel(0, 0, 1);
    fill(frame->colorMap(), 2);
    // optimize has to succeed first so that clear has an optimized flag to reset.
    ASSERT_TRUE(frame->colorMap().optimize());
    frame->colorMap().clear();
    EXPECT_EQ(frame->colorMap().count(), 0);
    // clear resets the optimized flag as well as removing the entries.
    EXPECT_FALSE(frame->colorMap().optimized());
}

// Optimize sorts entries by use, most used first, and rewrites the pixels.
TEST(ColorMapOptimize, LocalTableSortsRemapsAndDropsUnused)
{
    GifDocument doc;
    GifFrame& frame = doc.frame(doc.addFrame(std::make_unique<GifFrame>(&doc)));
    frame.setBounds(0, 0, 6, 1);
    fill(frame.colorMap(), 4); // grey 0..3
    const std::uint8_t pixels[] = {1, 3, 3, 3, 1, 0};
    std::copy(std::begin(pixels), std::end(pixels), frame.data());
    auto gce = std::make_unique<GraphicControlExtension>(frame);
    // Transparent index 0 points at grey(0), which optimize moves, so the extension's index has to
    // follow it.
    gce->setTransparentColorIndex(0);
    gce->setTransparent(true);
    frame.addExtension(std::move(gce));

    ASSERT_TRUE(frame.colorMap().optimize());

    // Uses: 3 x3, 1 x2, 0 x1, 2 x0 -> new order 3, 1, 0; entry 2 dropped.
    EXPECT_TRUE(frame.colorMap().optimized());
    ASSERT_EQ(frame.colorMap().count(), 3);
    EXPECT_EQ(frame.colorMap().color(0), grey(3));
    EXPECT_EQ(frame.colorMap().color(1), grey(1));
    EXPECT_EQ(frame.colorMap().color(2), grey(0));
    // Old indices map 3->0, 1->1 and 0->2, so the pixels {1,3,3,3,1,0} become {1,0,0,0,1,2}.
    EXPECT_THAT(std::vector<std::uint8_t>(frame.data(), frame.data() + 6), ElementsAre(1, 0, 0, 0, 1, 2));
    // The transparent index moves with its colour, from 0 to 2.
    EXPECT_EQ(frame.graphicControlExtension()->transparentColorIndex(), 2);
}

TEST(ColorMapOptimize, IdentityOrderAndTinyTablesStayUnchanged)
{
    GifDocument doc;
    auto frame = std::make_unique<GifFrame>(&doc);
    frame->setBounds(0, 0, 3, 1);
    frame->colorMap().add(kLime);
    // A one-entry table is left alone: optimize reports false and sets no flag.
    EXPECT_FALSE(frame->colorMap().optimize());
    EXPECT_FALSE(frame->colorMap().optimized());

    frame->colorMap().add(grey(7));
    frame->colorMap().add(grey(8)); // unused, but already in order
    frame->setPixel(0, 0, 0);
    frame->setPixel(1, 0, 0);
    frame->setPixel(2, 0, 1);
    // Uses (entry 0 twice, entry 1 once, entry 2 never) already follow the table order. optimize
    // still returns true, and unlike the reordering case it keeps the unused last entry.
    EXPECT_TRUE(frame->colorMap().optimize());
    EXPECT_TRUE(frame->colorMap().optimized());
    EXPECT_EQ(frame->colorMap().count(), 3);
    EXPECT_EQ(frame->pixel(2, 0), 1);
}

TEST(ColorMapOptimize, GlobalTableCountsOnlyFramesThatUseIt)
{
    GifDocument doc;
    fill(doc.globalColorMap(), 3);
    GifFrame& user = doc.frame(doc.addFrame(std::make_unique<GifFrame>(&doc)));
    user.setBounds(0, 0, 3, 1);
    const std::uint8_t userPixels[] = {2, 2, 1};
    std::copy(std::begin(userPixels), std::end(userPixels), user.data());
    GifFrame& own = doc.frame(doc.addFrame(std::make_unique<GifFrame>(&doc)));
    own.setBounds(0, 0, 3, 1);
    fill(own.colorMap(), 3);
    const std::uint8_t ownPixels[] = {0, 0, 0};
    std::copy(std::begin(ownPixels), std::end(ownPixels), own.data());

    // Only the frame that lacks its own table counts: 2 is used twice, 1 once and 0 never. So
    // grey(0) is dropped and grey(2) moves to the front.
    ASSERT_TRUE(doc.globalColorMap().optimize());

    ASSERT_EQ(doc.globalColorMap().count(), 2);
    EXPECT_EQ(doc.globalColorMap().color(0), grey(2));
    EXPECT_EQ(doc.globalColorMap().color(1), grey(1));
    EXPECT_THAT(std::vector<std::uint8_t>(user.data(), user.data() + 3), ElementsAre(0, 0, 1));
    // The frame with its own table keeps its pixels unchanged.
    EXPECT_THAT(std::vector<std::uint8_t>(own.data(), own.data() + 3), ElementsAre(0, 0, 0));
}

} // namespace
} // namespace lw
