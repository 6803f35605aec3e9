/*
 * Checks the colour lookups that turn an RGB triple into a palette index and write the chosen
 * entry back: fixed grayscale, two-colour and 216-colour cube lookups, an exhaustive nearest-entry
 * search, and a cell-cached fast search. Table-driven cases go through expectLookup, which checks
 * both the returned index and the entry written to the out parameter. The FastColorLookup cases
 * show that its answers depend on the order of queries, because the first answer found for a cell
 * is reused for later colours in that cell.
 */
#include "ColorLookup.h"
#include "FastColorLookup.h"
#include "SlowColorLookup.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// One table row: name labels failures, index is the expected return value, and chosen is the entry
// the lookup must write back.
struct LookupCase {
    const char* name;
    PaletteEntry input;
    int index;
    PaletteEntry chosen;
};

void expectLookup(ColorLookup& lookup, const LookupCase& c)
{
    // Seeded with a colour that no case expects, so the check on chosen fails if the lookup leaves
    // the out parameter untouched.
    PaletteEntry chosen{1, 2, 3};
    EXPECT_EQ(lookup.lookup(c.input.red, c.input.green, c.input.blue, chosen), c.index) << c.name;
    EXPECT_EQ(chosen, c.chosen) << c.name;
}

TEST(GrayScaleLookup, IndexIsWeightedLuminance)
{
    GrayScaleLookup lookup;
    EXPECT_EQ(lookup.colors(), 256);
    // The three primaries get unequal indices, green highest and blue lowest, so the channels are
    // weighted rather than averaged; white and black land on the two ends of the range.
    const LookupCase cases[] = {
        {"red", {255, 0, 0}, 76, {76, 76, 76}},
        {"green", {0, 255, 0}, 149, {149, 149, 149}},
        {"blue", {0, 0, 255}, 28, {28, 28, 28}},
        {"white", {255, 255, 255}, 255, {255, 255, 255}},
        {"black", {0, 0, 0}, 0, {0, 0, 0}},
    };
    for (const LookupCase& c : cases)
        expectLookup(lookup, c);
}

TEST(MonochromeLookup, ThresholdIsStrictlyAboveHalf)
{
    MonochromeLookup lookup;
    EXPECT_EQ(lookup.colors(), 2);
    // Gray 127 sits exactly on the threshold and still maps to black, so only values strictly
    // above it give white; pure green alone is bright enough, pure red is not.
    const LookupCase cases[] = {
        {"127 gray sums to exactly 32512", {127, 127, 127}, 0, {0, 0, 0}},
        {"128 gray", {128, 128, 128}, 1, {255, 255, 255}},
        {"pure green is bright", {0, 255, 0}, 1, {255, 255, 255}},
        {"pure red is dark", {255, 0, 0}, 0, {0, 0, 0}},
    };
    for (const LookupCase& c : cases)
        expectLookup(lookup, c);
}

TEST(NetscapeColorLookup, ChannelsSnapToCubeLevels)
{
    NetscapeColorLookup lookup;
    EXPECT_EQ(lookup.colors(), 216);
    // Index is red level * 36 + green level * 6 + blue level, with levels 0..5 in steps of 51. The
    // boundaries fall at 48 and 252, as the cases show. Worked: (47,48,252) gives levels 0, 1, 5,
    // so 0 + 6 + 5 = 11 and entry (0,51,255).
    const LookupCase cases[] = {
        {"mixed", {47, 48, 252}, 0 * 36 + 1 * 6 + 5, {0, 51, 255}},
        {"47 is level 0", {47, 0, 0}, 0, {0, 0, 0}},
        {"48 is level 1", {48, 0, 0}, 36, {51, 0, 0}},
        {"251 is level 4", {0, 251, 0}, 4 * 6, {0, 204, 0}},
        {"252 is level 5", {0, 0, 252}, 5, {0, 0, 255}},
        {"white", {255, 255, 255}, 215, {255, 255, 255}},
    };
    for (const LookupCase& c : cases)
        expectLookup(lookup, c);
}

TEST(SlowColorLookup, NearestBySquaredDistanceLowestIndexOnTies)
{
    struct Case {
        const char* name;
        Palette palette;
        PaletteEntry input;
        int index;
    };
    const Case cases[] = {
        // By summed differences entry 0 (12) would beat entry 1 (15); squared, 144 loses to 75.
        {"squared distance", {{12, 0, 0}, {5, 5, 5}}, {0, 0, 0}, 1},
        {"tie goes to the lower index", {{0, 0, 0}, {20, 0, 0}}, {10, 0, 0}, 0},
        {"tie goes to the lower index, reversed", {{20, 0, 0}, {0, 0, 0}}, {10, 0, 0}, 0},
        {"duplicates give the first", {{9, 9, 9}, {1, 1, 1}, {1, 1, 1}}, {0, 0, 0}, 1},
        {"exact", {{0, 0, 0}, {20, 0, 0}}, {20, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SlowColorLookup lookup(c.palette);
        EXPECT_EQ(lookup.colors(), static_cast<int>(c.palette.size()));
        // The expected entry is read from the palette at the expected index, so the duplicate case
        // is decided by the returned index alone.
        expectLookup(lookup, {c.name, c.input, c.index, c.palette[static_cast<std::size_t>(c.index)]});
    }
}

TEST(SlowColorLookup, EmptyPaletteReportsNoColours)
{
    // An empty palette is accepted at construction; only colors() is checked, and no lookup is
    // made on it.
    SlowColorLookup lookup(Palette{});
    EXPECT_EQ(lookup.colors(), 0);
}

TEST(FastColorLookup, ColoursOfOneCellShareTheFirstAnswer)
{
    // (8,8,8) and (15,15,15) share a cell. Asked first, (15,15,15) is
    // nearest to entry 1; (8,8,8) then gets that answer too although entry 0
    // is nearer to it. Asked in the other order, both get entry 0.
    const Palette palette = {{0, 0, 0}, {24, 24, 24}};
    {
        // Each block builds a fresh lookup so the cell cache starts empty; sharing one would carry
        // the first block's cached answer into the second.
        FastColorLookup lookup(palette);
        PaletteEntry chosen;
        EXPECT_EQ(lookup.lookup(15, 15, 15, chosen), 1);
        EXPECT_EQ(lookup.lookup(8, 8, 8, chosen), 1);
        // chosen follows the cached index, not the entry actually nearest to (8,8,8).
        EXPECT_EQ(chosen, (PaletteEntry{24, 24, 24}));
    }
    {
        FastColorLookup lookup(palette);
        PaletteEntry chosen;
        EXPECT_EQ(lookup.lookup(8, 8, 8, chosen), 0);
        EXPECT_EQ(lookup.lookup(15, 15, 15, chosen), 0);
    }
}

TEST(FastColorLookup, FirstEntryOfACellOwnsItAndScanUsesAbsoluteDistance)
{
    // Entries 0 and 1 fall in the same cell: entry 0 answers for the cell.
    // For (100,0,0) entry 2 and 3 are equally near by the sum of channel
    // differences (60), so the earlier one wins although entry 3 is nearer
    // when squared.
    const Palette palette = {{200, 200, 200}, {201, 201, 201}, {160, 0, 0}, {80, 20, 20}};
    FastColorLookup lookup(palette);
    EXPECT_EQ(lookup.colors(), 4);
    PaletteEntry chosen;
    // (201,201,201) is exactly entry 1, yet entry 0, the first in that cell, answers.
    EXPECT_EQ(lookup.lookup(201, 201, 201, chosen), 0);
    EXPECT_EQ(lookup.lookup(100, 0, 0, chosen), 2);
    // After the scan, the cell at 100 >> 3 = 12 stores 2, the answer just returned.
    EXPECT_EQ(lookup.inverseLookup()[(100 >> 3)], 2);
}

} // namespace
} // namespace lw
