#include "DithererFactory.h"
#include "KernelDitherer.h"
#include "RecordingLookup.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

using test::grayEntry;
using test::RecordingLookup;

std::vector<int> ditherRow(DitherEngine& ditherer, const std::vector<int>& row)
{
    std::vector<int> out(row.size(), -1);
    PaletteEntry chosen;
    for (int x = ditherer.column(); x >= 0 && x < static_cast<int>(row.size()); x = ditherer.column()) {
        const auto v = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)]);
        out[static_cast<std::size_t>(x)] = ditherer.dither(v, v, v, chosen);
    }
    ditherer.nextLine();
    return out;
}

TEST(BurkesDitherer, HandWorkedThreeByTwo)
{
    // Gray 100 everywhere, palette black and white; rows of 3 + 4 terms,
    // column c at entry c + 2. One channel, worked by hand:
    // Row 0, left to right:
    //   c0: 100 + (0 + 16)/32 = 100 -> black, e = 100:
    //       E0[3] += 800, E0[4] += 400; E1[0..4] += 200, 400, 800, 400, 200
    //   c1: 100 + (800 + 16)/32 = 125 -> black, e = 125:
    //       E0[4] = 1400, E0[5] = 500; E1[1..5] += 250, 500, 1000, 500, 250
    //   c2: 100 + (1400 + 16)/32 = 144 -> white, e = -111:
    //       E1[2..6] += -222, -444, -888, -444, -222
    //   E1 = [200, 650, 1078, 956, -188, -194, -222]; it becomes row 0.
    // Row 1, right to left, columns 2, 1, 0 at entries 4, 3, 2:
    //   c2: 100 + (-188 + 16)/32 = 100 - 5 = 95 -> black, e = 95:
    //       entry 3 += 760 -> 1716, entry 2 += 380 -> 1458
    //   c1: 100 + (1716 + 16)/32 = 154 -> white, e = -101: entry 2 += -808 -> 650
    //   c0: 100 + (650 + 16)/32 = 120 -> black
    // A left-to-right second row would have given column 0 100 + (1078 + 16)/32 = 134: white.
    const Palette palette = {grayEntry(0), grayEntry(255)};
    RecordingLookup lookup(palette);
    BurkesDitherer ditherer(3, lookup);
    EXPECT_EQ(ditherRow(ditherer, {100, 100, 100}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(ditherer.rows(0)[0], (std::vector<std::int32_t>{200, 650, 1078, 956, -188, -194, -222}));
    EXPECT_EQ(ditherRow(ditherer, {100, 100, 100}), (std::vector<int>{0, 1, 0}));
    std::vector<int> corrected;
    for (const PaletteEntry& asked : lookup.asked)
        corrected.push_back(asked.red);
    EXPECT_EQ(corrected, (std::vector<int>{100, 125, 144, 95, 154, 120}));
}

TEST(KernelDitherer, ErrorOfARightToLeftPixelSpreadsMirrored)
{
    // A 6-wide first row of exact colours carries no error. On the second
    // row, scanned right to left, column 5 (value 10, palette 0) has error
    // 10; its weights land at entries counted leftwards from column 5.
    struct Case {
        DitherMode mode;
        int margin;
        std::vector<std::vector<int>> weights; // rows x offsets -margin..+margin
    };
    const Case cases[] = {
        {DitherMode::dmStucki, 2, {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}},
        {DitherMode::dmSierra, 2, {{0, 0, 0, 5, 3}, {2, 4, 5, 4, 2}, {0, 2, 3, 2, 0}}},
        {DitherMode::dmJaJuNI, 2, {{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}},
        {DitherMode::dmBurkes, 2, {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}}},
        {DitherMode::dmSteveArche,
         3,
         {{0, 0, 0, 0, 0, 32, 0}, {12, 0, 26, 0, 30, 0, 16}, {0, 12, 0, 26, 0, 12, 0}, {5, 0, 12, 0, 12, 0, 5}}},
    };
    const Palette palette = {grayEntry(0), grayEntry(255)};
    for (const Case& c : cases) {
        RecordingLookup lookup(palette);
        auto ditherer = createDitherer(c.mode, 6, lookup);
        auto& kernel = dynamic_cast<KernelDitherer&>(*ditherer);
        ditherRow(kernel, {0, 0, 0, 0, 0, 0});
        PaletteEntry chosen;
        ASSERT_EQ(kernel.column(), 5);
        EXPECT_EQ(kernel.dither(10, 10, 10, chosen), 0);
        const int entry = 5 + c.margin;
        for (std::size_t row = 0; row < c.weights.size(); ++row)
            for (int offset = -c.margin; offset <= c.margin; ++offset) {
                const int at = entry - offset;
                const int weight = c.weights[row][static_cast<std::size_t>(offset + c.margin)];
                EXPECT_EQ(kernel.rows(0)[row][static_cast<std::size_t>(at)], weight * 10)
                    << "mode " << int(c.mode) << " row " << row << " offset " << offset;
            }
    }
}

TEST(Ditherers, SingleExactColourGivesOneIndexEverywhere)
{
    const Palette palette = {grayEntry(0), {30, 60, 90}, grayEntry(255)};
    for (int mode = 0; mode <= 6; ++mode) {
        RecordingLookup lookup(palette);
        auto ditherer = createDitherer(static_cast<DitherMode>(mode), 4, lookup);
        PaletteEntry chosen;
        for (int y = 0; y < 5; ++y) {
            for (int x = ditherer->column(); x >= 0 && x < 4; x = ditherer->column())
                EXPECT_EQ(ditherer->dither(30, 60, 90, chosen), 1) << "mode " << mode;
            ditherer->nextLine();
        }
        EXPECT_EQ(lookup.asked.size(), 20u);
    }
}

TEST(Ditherers, NearestIgnoresScanDirection)
{
    const Palette palette = {grayEntry(0), grayEntry(100), grayEntry(200)};
    RecordingLookup lookup(palette);
    auto ditherer = createDitherer(DitherMode::dmNearest, 4, lookup);
    EXPECT_EQ(ditherRow(*ditherer, {40, 60, 140, 160}), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(ditherRow(*ditherer, {40, 60, 140, 160}), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(lookup.asked[4].red, 160);
}

} // namespace
} // namespace lw
