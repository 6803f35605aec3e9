#pragma once

#include "PaletteEntry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lw {

// The palette entry with the smallest squared RGB distance to a colour; of
// equally near entries the lowest index wins.
int linearNearestIndex(const Palette& palette, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Gives exactly the answers of linearNearestIndex, but scans only the entries
// that can be nearest somewhere in the colour's small cube of RGB space.
//
// An entry whose nearest point of a cube is farther than some other entry's
// farthest point can never win or tie inside that cube, so dropping it
// changes no answer. The cubes are nested (64, 32, 16 and 8 levels wide) and
// each is filtered from its parent's list, which already holds every entry
// that can win anywhere in it. Cubes are prepared on first use, so a frame
// pays only for the part of colour space its pixels reach.
class NearestColorSearch {
public:
    explicit NearestColorSearch(const Palette& palette);
    int nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

private:
    struct List {
        std::int32_t start = -1;
        std::int32_t size = 0;
    };
    struct Level {
        int bits;
        std::vector<List> cells;
    };

    List listFor(std::size_t level, int red, int green, int blue);
    List filter(const List& parent, std::size_t level, int cr, int cg, int cb);

    std::vector<int> reds_;
    std::vector<int> greens_;
    std::vector<int> blues_;
    std::vector<std::uint8_t> candidates_;
    static constexpr std::array<int, 4> kLevelBits{2, 3, 4, 5};
    std::array<Level, kLevelBits.size()> levels_;
    List all_;
    std::array<std::uint8_t, 256> parentCopy_{};
    std::array<int, 256> nearSquares_{};
};

} // namespace lw
