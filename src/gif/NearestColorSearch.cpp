#include "NearestColorSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace lw {

int linearNearestIndex(const Palette& palette, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].red - red;
        const int dg = palette[i].green - green;
        const int db = palette[i].blue - blue;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

namespace {

constexpr int kCells = 1 << 12;

int square(int v)
{
    return v * v;
}

// Distance along one axis from c to the nearest point of [lo, hi].
int gapTo(int c, int lo, int hi)
{
    return c < lo ? lo - c : (c > hi ? c - hi : 0);
}

// Distance along one axis from c to the farthest point of [lo, hi].
int spanFrom(int c, int lo, int hi)
{
    return std::max(std::abs(c - lo), std::abs(hi - c));
}

} // namespace

NearestColorSearch::NearestColorSearch(const Palette& palette)
    : cellStart_(kCells, -1), cellSize_(kCells, 0)
{
    const std::size_t n = std::min<std::size_t>(palette.size(), 256);
    for (std::size_t i = 0; i < n; ++i) {
        reds_.push_back(palette[i].red);
        greens_.push_back(palette[i].green);
        blues_.push_back(palette[i].blue);
    }
    scratchMin_.resize(n);
}

void NearestColorSearch::prepareCell(int cell, int r0, int g0, int b0)
{
    const int r1 = r0 + kCellSize - 1;
    const int g1 = g0 + kCellSize - 1;
    const int b1 = b0 + kCellSize - 1;
    const std::size_t n = reds_.size();
    int bound = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const int far = square(spanFrom(reds_[i], r0, r1)) + square(spanFrom(greens_[i], g0, g1))
            + square(spanFrom(blues_[i], b0, b1));
        bound = std::min(bound, far);
        scratchMin_[i] = square(gapTo(reds_[i], r0, r1)) + square(gapTo(greens_[i], g0, g1))
            + square(gapTo(blues_[i], b0, b1));
    }
    cellStart_[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(candidates_.size());
    for (std::size_t i = 0; i < n; ++i)
        if (scratchMin_[i] <= bound)
            candidates_.push_back(static_cast<std::uint8_t>(i));
    cellSize_[static_cast<std::size_t>(cell)] =
        static_cast<std::uint16_t>(candidates_.size() - static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(cell)]));
}

int NearestColorSearch::nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const int cr = red >> (8 - kCellBits);
    const int cg = green >> (8 - kCellBits);
    const int cb = blue >> (8 - kCellBits);
    const int cell = (cr << (2 * kCellBits)) | (cg << kCellBits) | cb;
    if (cellStart_[static_cast<std::size_t>(cell)] < 0)
        prepareCell(cell, cr * kCellSize, cg * kCellSize, cb * kCellSize);
    const std::uint8_t* candidate = candidates_.data() + cellStart_[static_cast<std::size_t>(cell)];
    const std::uint8_t* end = candidate + cellSize_[static_cast<std::size_t>(cell)];
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (; candidate != end; ++candidate) {
        const std::size_t i = *candidate;
        const int d = square(reds_[i] - red) + square(greens_[i] - green) + square(blues_[i] - blue);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace lw
