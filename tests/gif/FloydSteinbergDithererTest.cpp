#include "FloydSteinbergDitherer.h"
#include "RecordingLookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace lw {
namespace {

using test::grayEntry;
using test::RecordingLookup;

// Runs a gray picture through the ditherer the way the reduction does and
// returns the indices row by row.
std::vector<std::vector<int>> ditherGray(DitherEngine& ditherer, const std::vector<std::vector<int>>& picture)
{
    std::vector<std::vector<int>> indices;
    for (const std::vector<int>& row : picture) {
        std::vector<int> out(row.size(), -1);
        PaletteEntry chosen;
        for (int x = ditherer.column(); x >= 0 && x < static_cast<int>(row.size()); x = ditherer.column()) {
            const auto v = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)]);
            out[static_cast<std::size_t>(x)] = ditherer.dither(v, v, v, chosen);
        }
        ditherer.nextLine();
        indices.push_back(out);
    }
    return indices;
}

TEST(FloydSteinbergDitherer, HandWorkedThreeByTwo)
{
    // Gray 100 everywhere, palette black and white. One channel, worked by hand:
    // Row 0, left to right, cursor at entries 0, 1, 2:
    //   c0: cur = 100 + (0 + 0 + 8)/16 = 100 -> black, e = 100:
    //       E[0] = 0 + 300 = 300, belowPrev = 0 + 500 = 500, below = 100, cur = 700
    //   c1: cur = 100 + (700 + 0 + 8)/16 = 144 -> white, e = -111:
    //       E[1] = 500 - 333 = 167, belowPrev = 100 - 555 = -455, below = -111, cur = -777
    //   c2: cur = 100 + (-777 + 0 + 8)/16 = 100 - 48 = 52 -> black, e = 52:
    //       E[2] = -455 + 156 = -299, belowPrev = -111 + 260 = 149, below = 52
    //   next line: E[3] = belowPrev = 149; E = [300, 167, -299, 149, 0]
    // Row 1, right to left, cursor at entries 4, 3, 2 for columns 2, 1, 0:
    //   c2: cur = 100 + (0 + 0 + 8)/16 = 100 -> black, e = 100:
    //       E[4] = 300, belowPrev = 500, below = 100, cur = 700
    //   c1: cur = 100 + (700 + 149 + 8)/16 = 153 -> white, e = -102:
    //       E[3] = 500 - 306 = 194, belowPrev = 100 - 510 = -410, below = -102, cur = -714
    //   c0: cur = 100 + (-714 - 299 + 8)/16 = 100 - 62 = 38 -> black, e = 38:
    //       E[2] = -410 + 114 = -296, belowPrev = -102 + 190 = 88
    //   next line: E[1] = 88; E = [300, 88, -296, 194, 300]
    const Palette palette = {grayEntry(0), grayEntry(255)};
    RecordingLookup lookup(palette);
    FloydSteinbergDitherer ditherer(3, lookup);

    const auto row0 = ditherGray(ditherer, {{100, 100, 100}});
    EXPECT_EQ(row0, (std::vector<std::vector<int>>{{0, 1, 0}}));
    EXPECT_EQ(ditherer.channel(0).errors, (std::vector<std::int32_t>{300, 167, -299, 149, 0}));

    const auto row1 = ditherGray(ditherer, {{100, 100, 100}});
    EXPECT_EQ(row1, (std::vector<std::vector<int>>{{0, 1, 0}}));
    EXPECT_EQ(ditherer.channel(0).errors, (std::vector<std::int32_t>{300, 88, -296, 194, 300}));

    std::vector<int> corrected;
    for (const PaletteEntry& asked : lookup.asked)
        corrected.push_back(asked.red);
    EXPECT_EQ(corrected, (std::vector<int>{100, 144, 52, 100, 153, 38}));
    for (int c = 1; c < 3; ++c)
        EXPECT_EQ(ditherer.channel(c).errors, ditherer.channel(0).errors) << "channels are handled alike";
}

TEST(FloydSteinbergDitherer, ZeroErrorKeepsOlderTerms)
{
    // Palette black, gray 100, white; row 0 is 50, 78, 100, so that the
    // second pixel lands exactly on gray 100 (error 0):
    //   c0: cur = 50 -> black (equally near 0 and 100, the lower index wins), e = 50:
    //       E[0] = 150, belowPrev = 250, below = 50, cur = 350
    //   c1: cur = 78 + (350 + 0 + 8)/16 = 78 + 22 = 100 -> gray, e = 0: E[1] stays 0,
    //       below and belowPrev stay 50 and 250, cur = 0
    //   c2: cur = 100 + (0 + 0 + 8)/16 = 100 -> gray, e = 0: E[2] stays 0
    //   next line: E[3] = belowPrev = 250 (the first pixel's 5/16, not shifted on)
    const Palette palette = {grayEntry(0), grayEntry(100), grayEntry(255)};
    RecordingLookup lookup(palette);
    FloydSteinbergDitherer ditherer(3, lookup);
    EXPECT_EQ(ditherGray(ditherer, {{50, 78, 100}}), (std::vector<std::vector<int>>{{0, 1, 1}}));
    EXPECT_EQ(ditherer.channel(0).errors, (std::vector<std::int32_t>{150, 0, 0, 250, 0}));
}

TEST(FloydSteinbergDitherer, ScansEvenRowsLeftToRightAndOddRowsBack)
{
    // Every pixel is a palette colour, so no error is carried and the lookup
    // sees the pixels themselves in visiting order.
    Palette palette;
    std::vector<std::vector<int>> picture(3, std::vector<int>(3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 10 * (3 * y + x);
            palette.push_back(grayEntry(10 * (3 * y + x)));
        }
    RecordingLookup lookup(palette);
    FloydSteinbergDitherer ditherer(3, lookup);
    const auto indices = ditherGray(ditherer, picture);
    EXPECT_EQ(indices, (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}));
    std::vector<int> order;
    for (const PaletteEntry& asked : lookup.asked)
        order.push_back(asked.red / 10);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 5, 4, 3, 6, 7, 8}));
}

TEST(FloydSteinbergDitherer, OnePixelWideUsesThreeTermsAndStartsBackRowsAtEntryTwo)
{
    const Palette palette = {grayEntry(0), grayEntry(255)};
    RecordingLookup lookup(palette);
    FloydSteinbergDitherer ditherer(1, lookup);
    EXPECT_EQ(ditherer.channel(0).errors.size(), 3u);
    EXPECT_EQ(ditherer.cursor(), 0);
    const auto indices = ditherGray(ditherer, {{200}});
    EXPECT_EQ(ditherer.direction(), -1);
    EXPECT_EQ(ditherer.column(), 0);
    EXPECT_EQ(ditherer.cursor(), 2);
    // Row 0: cur 200 -> white, e = -55: E[0] = -165, then E[1] = belowPrev = -275.
    EXPECT_EQ(ditherer.channel(0).errors, (std::vector<std::int32_t>{-165, -275, 0}));
    const auto more = ditherGray(ditherer, {{200}, {200}});
    // Row 1 reads E[2] = 0: 200 -> white. Row 2 reads E[0] = -165: 200 + (-157)/16 = 191.
    ASSERT_EQ(lookup.asked.size(), 3u);
    EXPECT_EQ(lookup.asked[1].red, 200);
    EXPECT_EQ(lookup.asked[2].red, 191);
    EXPECT_EQ(indices[0][0], 1);
    EXPECT_EQ(more[1][0], 1);
}

TEST(FloydSteinbergDitherer, RoundingTruncatesTowardZero)
{
    // One pixel wide. Row 0 leaves E[0] = 3e; row 1 (error 0) does not touch
    // it; row 2 reads it alone: correction = (3e + 8) / 16.
    struct Case {
        int upper;      // palette is black and this gray
        int row0;       // gives e = row0 - nearest
        int correction; // expected on row 2
    };
    const Case cases[] = {
        {11, 8, 0},   // e = -3: (-9 + 8) / 16 = 0, not -1
        {20, 12, -1}, // e = -8: (-24 + 8) / 16 = -1
        {11, 3, 1},   // e = 3: (9 + 8) / 16 = 1
    };
    for (const Case& c : cases) {
        const Palette palette = {grayEntry(0), grayEntry(c.upper)};
        RecordingLookup lookup(palette);
        FloydSteinbergDitherer ditherer(1, lookup);
        ditherGray(ditherer, {{c.row0}, {0}, {100}});
        ASSERT_EQ(lookup.asked.size(), 3u);
        EXPECT_EQ(lookup.asked[2].red, 100 + c.correction) << "row 0 value " << c.row0;
    }
}

} // namespace
} // namespace lw
