/*
 * Exact colour lookup over at most the first 256 palette entries, with the search itself done by
 * NearestColorSearch.
 */
#include "SlowColorLookup.h"

#include <algorithm>

namespace lw {

namespace {

Palette firstEntries(const Palette& palette)
{
    const auto n = static_cast<std::ptrdiff_t>(std::min<std::size_t>(palette.size(), 256));
    return Palette(palette.begin(), palette.begin() + n);
}

} // namespace

// paletteEntries_ is declared before search_, so the search is built from the trimmed copy.
SlowColorLookup::SlowColorLookup(const Palette& palette)
    : ColorLookup(static_cast<int>(std::min<std::size_t>(palette.size(), 256))),
      paletteEntries_(firstEntries(palette)),
      search_(paletteEntries_)
{
}

int SlowColorLookup::lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    const int index = search_.nearest(red, green, blue);
    // With an empty palette nearest gives 0, which must not index the vector, so chosen becomes
    // black.
    chosen = paletteEntries_.empty() ? PaletteEntry{} : paletteEntries_[static_cast<std::size_t>(index)];
    return index;
}

} // namespace lw
