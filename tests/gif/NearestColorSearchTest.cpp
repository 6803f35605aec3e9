/*
 * Checks that NearestColorSearch::nearest gives exactly the index that the plain scan
 * linearNearestIndex gives, ties included. The random test draws 300 palettes and tries 2000
 * colours on each. A fixed palette is then tried over an even grid of the colour cube. The last
 * test pins the plain scan's tie rule, so the fast search must break ties the same way.
 */
#include "NearestColorSearch.h"

#include <gtest/gtest.h>

#include <random>

namespace lw {
namespace {

// Palettes of every size, some spread over the whole cube, some crowded into
// a corner (many near-ties), some full of duplicates.
Palette randomPalette(std::mt19937& rng, int trial)
{
    std::uniform_int_distribution<int> size(1, 256);
    const int n = size(rng);
    // trial % 3 picks the spread: 256, 24 or 4.
    const int spread = (trial % 3 == 0) ? 256 : (trial % 3 == 1 ? 24 : 4);
    std::uniform_int_distribution<int> channel(0, spread - 1);
    // base goes up to 256 - spread, so base plus a channel value stays within 255. With spread 24,
    // base is at most 232 and the offset at most 23.
    std::uniform_int_distribution<int> base(0, 256 - spread);
    const int br = base(rng), bg = base(rng), bb = base(rng);
    Palette p;
    for (int i = 0; i < n; ++i)
        p.push_back({static_cast<std::uint8_t>(br + channel(rng)), static_cast<std::uint8_t>(bg + channel(rng)),
                     static_cast<std::uint8_t>(bb + channel(rng))});
    return p;
}

TEST(NearestColorSearch, AgreesWithPlainSearchOnRandomPalettes)
{
    // A fixed seed makes any failing trial and colour repeatable from the message.
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int trial = 0; trial < 300; ++trial) {
        const Palette palette = randomPalette(rng, trial);
        NearestColorSearch search(palette);
        for (int i = 0; i < 2000; ++i) {
            const auto r = static_cast<std::uint8_t>(channel(rng));
            const auto g = static_cast<std::uint8_t>(channel(rng));
            const auto b = static_cast<std::uint8_t>(channel(rng));
            ASSERT_EQ(search.nearest(r, g, b), linearNearestIndex(palette, r, g, b))
                << "trial " << trial << " colour " << int(r) << "," << int(g) << "," << int(b);
        }
    }
}

TEST(NearestColorSearch, AgreesWithPlainSearchOnEveryColourOfAPlatformLikePalette)
{
    // Twenty fixed colours plus a gray ramp: ties at many cell borders.
    Palette palette = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                       {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
                       {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                       {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // Adds grays 8, 24, …, 248, sixteen entries, for 36 in all.
    for (int v = 8; v < 256; v += 16)
        palette.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
    NearestColorSearch search(palette);
    // Steps of 3 reach 0 to 255, 86 values per channel.
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3)
                ASSERT_EQ(search.nearest(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                         static_cast<std::uint8_t>(b)),
                          linearNearestIndex(palette, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                             static_cast<std::uint8_t>(b)));
}

TEST(LinearNearestIndex, LowestIndexWinsTies)
{
    // Entries 1 and 3 are both black. (5, 0, 0) is equally far from entries 0 and 1, and 0 wins.
    // (0, 5, 0) is equally far from entries 1 and 2, and 1 wins. Exact black picks 1 over its
    // duplicate at 3.
    const Palette palette = {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_EQ(linearNearestIndex(palette, 5, 0, 0), 0);
    EXPECT_EQ(linearNearestIndex(palette, 0, 0, 0), 1);
    EXPECT_EQ(linearNearestIndex(palette, 0, 5, 0), 1);
}

} // namespace
} // namespace lw
