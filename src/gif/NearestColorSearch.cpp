#include "NearestColorSearch.h"

#include <algorithm>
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

int square(int v)
{
    return v * v;
}

// Squared distances along one axis from every channel value to the nearest
// (gap) and farthest (span) point of each cube side of one level; looking
// them up keeps the preparation of a cube to a few operations per entry.
struct AxisTables {
    std::vector<std::int32_t> gap;
    std::vector<std::int32_t> span;
};

AxisTables makeAxisTables(int bits)
{
    const int sides = 1 << bits;
    const int edge = (256 >> bits) - 1;
    AxisTables t{std::vector<std::int32_t>(static_cast<std::size_t>(sides) * 256),
                 std::vector<std::int32_t>(static_cast<std::size_t>(sides) * 256)};
    for (int side = 0; side < sides; ++side) {
        const int lo = side * (edge + 1);
        const int hi = lo + edge;
        for (int c = 0; c < 256; ++c) {
            const auto at = static_cast<std::size_t>(side * 256 + c);
            t.gap[at] = square(std::max({lo - c, c - hi, 0}));
            t.span[at] = square(std::max(c - lo, hi - c));
        }
    }
    return t;
}

} // namespace

NearestColorSearch::NearestColorSearch(const Palette& palette)
{
    const std::size_t n = std::min<std::size_t>(palette.size(), 256);
    for (std::size_t i = 0; i < n; ++i) {
        reds_.push_back(palette[i].red);
        greens_.push_back(palette[i].green);
        blues_.push_back(palette[i].blue);
        candidates_.push_back(static_cast<std::uint8_t>(i));
    }
    all_ = {0, static_cast<std::int32_t>(n)};
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        levels_[k].bits = kLevelBits[k];
        levels_[k].cells.resize(std::size_t{1} << (3 * kLevelBits[k]));
    }
}

NearestColorSearch::List NearestColorSearch::filter(const List& parent, std::size_t level, int cr, int cg, int cb)
{
    // Built once, for the cube sizes of the levels only.
    static const std::array<AxisTables, kLevelBits.size()> tables = [] {
        std::array<AxisTables, kLevelBits.size()> all;
        for (std::size_t k = 0; k < kLevelBits.size(); ++k)
            all[k] = makeAxisTables(kLevelBits[k]);
        return all;
    }();
    // The parent's entries are copied out first: appending may move the pool.
    const auto count = static_cast<std::size_t>(parent.size);
    std::copy_n(candidates_.begin() + parent.start, count, parentCopy_.begin());
    const AxisTables& t = tables[level];
    const std::int32_t* gapR = t.gap.data() + cr * 256;
    const std::int32_t* gapG = t.gap.data() + cg * 256;
    const std::int32_t* gapB = t.gap.data() + cb * 256;
    const std::int32_t* spanR = t.span.data() + cr * 256;
    const std::int32_t* spanG = t.span.data() + cg * 256;
    const std::int32_t* spanB = t.span.data() + cb * 256;
    int bound = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = parentCopy_[k];
        const auto r = static_cast<std::size_t>(reds_[i]);
        const auto g = static_cast<std::size_t>(greens_[i]);
        const auto b = static_cast<std::size_t>(blues_[i]);
        bound = std::min(bound, spanR[r] + spanG[g] + spanB[b]);
        nearSquares_[k] = gapR[r] + gapG[g] + gapB[b];
    }
    // Every entry is written and only the kept ones advance the end: no
    // branch to mispredict on the sizes of the two sides.
    const std::size_t start = candidates_.size();
    candidates_.resize(start + count);
    std::uint8_t* out = candidates_.data() + start;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        out[kept] = parentCopy_[k];
        kept += nearSquares_[k] <= bound ? 1 : 0;
    }
    candidates_.resize(start + kept);
    return {static_cast<std::int32_t>(start), static_cast<std::int32_t>(kept)};
}

NearestColorSearch::List NearestColorSearch::listFor(std::size_t level, int red, int green, int blue)
{
    Level& l = levels_[level];
    const int shift = 8 - l.bits;
    const int cr = red >> shift, cg = green >> shift, cb = blue >> shift;
    List& cell = l.cells[static_cast<std::size_t>((((cr << l.bits) | cg) << l.bits) | cb)];
    if (cell.start < 0) {
        const List parent = level == 0 ? all_ : listFor(level - 1, red, green, blue);
        const List made = filter(parent, level, cr, cg, cb);
        levels_[level].cells[static_cast<std::size_t>((((cr << l.bits) | cg) << l.bits) | cb)] = made;
        return made;
    }
    return cell;
}

int NearestColorSearch::nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Most pixels land in a cube prepared already: look it up without the
    // walk through the coarser levels.
    const Level& leaf = levels_.back();
    const int shift = 8 - leaf.bits;
    const List& cell = leaf.cells[static_cast<std::size_t>(
        ((((red >> shift) << leaf.bits) | (green >> shift)) << leaf.bits) | (blue >> shift))];
    const List list = cell.start >= 0 ? cell : listFor(levels_.size() - 1, red, green, blue);
    const std::uint8_t* candidate = candidates_.data() + list.start;
    const std::uint8_t* end = candidate + list.size;
    // Distance and index in one key: the smallest key is the nearest entry,
    // and of equally near ones the lowest index, as the plain search picks.
    int best = std::numeric_limits<int>::max();
    for (; candidate != end; ++candidate) {
        const std::size_t i = *candidate;
        const int d = square(reds_[i] - red) + square(greens_[i] - green) + square(blues_[i] - blue);
        best = std::min(best, d * 256 + static_cast<int>(i));
    }
    return list.size == 0 ? 0 : best & 0xff;
}

} // namespace lw
