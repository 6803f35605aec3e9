#pragma once

#include "PaletteEntry.h"

#include <cstdint>
#include <vector>

namespace lw {

// The palette entry with the smallest squared RGB distance to a colour; of
// equally near entries the lowest index wins.
int linearNearestIndex(const Palette& palette, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Gives exactly the answers of linearNearestIndex, but scans only the entries
// that can be nearest somewhere in the colour's 16x16x16 cell of RGB space.
// An entry whose nearest point of the cell is farther than some other entry's
// farthest point can never win or tie inside the cell, so dropping it changes
// no answer. Cells are prepared on first use.
class NearestColorSearch {
public:
    explicit NearestColorSearch(const Palette& palette);
    int nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

private:
    static constexpr int kCellBits = 4;
    static constexpr int kCellSize = 256 >> kCellBits;
    static constexpr int kCellsPerAxis = 1 << kCellBits;

    void prepareCell(int cell, int r0, int g0, int b0);

    std::vector<int> reds_;
    std::vector<int> greens_;
    std::vector<int> blues_;
    std::vector<std::int32_t> cellStart_;
    std::vector<std::uint16_t> cellSize_;
    std::vector<std::uint8_t> candidates_;
    std::vector<int> scratchMin_;
};

} // namespace lw
