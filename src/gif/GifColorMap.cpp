/*
 * Keeps up to 256 RGB entries, of which the first count_ are live, plus an optimized_ flag that
 * every edit clears. optimize() asks the subclass how many pixels use each entry, reorders the
 * entries by that count and passes the old-to-new index table to remap(), so the pixels keep their
 * colours. saveToStream writes the live entries and pads them to the power of two that
 * bitsPerPixel() reports.
 */
#include "GifColorMap.h"

#include "ByteOutput.h"
#include "GifError.h"
#include "GifMessages.h"

#include <algorithm>
#include <numeric>
#include <ostream>

namespace lw {

// Grows from 1 until 2^bits covers the count: 1 or 2 entries give 1, 3 give 2, and 129 give 8.
int GifColorMap::bitsPerPixel() const
{
    if (count_ == 0)
        return 0;
    int bits = 1;
    while ((1 << bits) < count_)
        ++bits;
    return bits;
}

int GifColorMap::add(ColorValue color)
{
    return add(color2RGB(color));
}

int GifColorMap::add(GifColor color)
{
    // A full table fails rather than overwriting; the new entry goes at the end and gets the old
    // count as its index.
    if (count_ >= kMaxColors)
        throw GifError("Color table overflow");
    colors_[static_cast<std::size_t>(count_)] = color;
    optimized_ = false;
    return count_++;
}

int GifColorMap::addUnique(ColorValue color)
{
    const int index = indexOf(color);
    return index >= 0 ? index : add(color);
}

int GifColorMap::indexOf(ColorValue color) const
{
    const GifColor wanted = color2RGB(color);
    // A sorted table is searched from its most used end, so the first match
    // is the one most pixels already use.
    if (optimized_) {
        for (int i = 0; i < count_; ++i)
            if (colors_[static_cast<std::size_t>(i)] == wanted)
                return i;
    } else {
        // An unsorted table is searched from its end, so among duplicates the entry added last is
        // found.
        for (int i = count_ - 1; i >= 0; --i)
            if (colors_[static_cast<std::size_t>(i)] == wanted)
                return i;
    }
    return -1;
}

void GifColorMap::remove(int index)
{
    if (index < 0 || index >= count_)
        throw GifError(msg::kInvalidColorIndex);
    // Later entries shift down by one, so every index above the removed one drops by one; no
    // pixels are rewritten here.
    std::copy(colors_.begin() + index + 1, colors_.begin() + count_, colors_.begin() + index);
    --count_;
    optimized_ = false;
}

void GifColorMap::clear()
{
    count_ = 0;
    optimized_ = false;
}

ColorValue GifColorMap::color(int index) const
{
    // For example, color(5) on a 3-entry table warns and returns entry 0; only an empty table
    // fails.
    if (index < 0 || index >= count_) {
        warning(GifSeverity::gsWarning, msg::kInvalidColorIndex);
        if (count_ == 0)
            throw GifError("Color table is empty");
        index = 0;
    }
    return rgb2Color(colors_[static_cast<std::size_t>(index)]);
}

void GifColorMap::assign(const GifColorMap& other)
{
    if (&other == this)
        return;
    colors_ = other.colors_;
    count_ = other.count_;
    optimized_ = other.optimized_;
}

bool GifColorMap::optimize()
{
    if (count_ < 2)
        return false;
    // Set before the early return below, so a table that is already sorted is marked optimized
    // too.
    optimized_ = true;

    const std::vector<std::uint64_t> uses = countUses();
    std::vector<int> order(static_cast<std::size_t>(count_));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equally used entries keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&uses](int a, int b) {
        return uses[static_cast<std::size_t>(a)] > uses[static_cast<std::size_t>(b)];
    });
    if (std::is_sorted(order.begin(), order.end()))
        return true;

    RemapTable table{};
    std::iota(table.begin(), table.end(), 0);
    std::array<GifColor, kMaxColors> sorted{};
    int used = 0;
    // Unused entries sort last, so keeping the first `used` entries drops exactly them: uses
    // {0,5,2} give order {1,2,0}, table {2,0,1} and count 2.
    for (int position = 0; position < count_; ++position) {
        const auto old = static_cast<std::size_t>(order[static_cast<std::size_t>(position)]);
        table[old] = static_cast<std::uint8_t>(position);
        sorted[static_cast<std::size_t>(position)] = colors_[old];
        if (uses[old] > 0)
            ++used;
    }
    colors_ = sorted;
    count_ = used;
    remap(table);
    return true;
}

void GifColorMap::saveToStream(std::ostream& out) const
{
    if (count_ == 0)
        return;
    for (int i = 0; i < count_; ++i) {
        const GifColor& c = colors_[static_cast<std::size_t>(i)];
        bytes::put8(out, c.red);
        bytes::put8(out, c.green);
        bytes::put8(out, c.blue);
    }
    // Five entries are followed by three black ones, eight in all.
    const int padded = 1 << bitsPerPixel();
    for (int i = count_; i < padded; ++i) {
        bytes::put8(out, 0);
        bytes::put8(out, 0);
        bytes::put8(out, 0);
    }
}

} // namespace lw
