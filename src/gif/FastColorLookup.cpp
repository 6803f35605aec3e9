/*
 * Maps colours to the nearest entry of a palette capped at 256 entries, caching answers in a
 * 32768-cell table keyed by the top five bits of each channel.
 */
#include "FastColorLookup.h"

#include <algorithm>
#include <cstdlib>

namespace lw {

namespace {

Palette firstEntries(const Palette& palette)
{
    return Palette(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(palette.size(), 256)));
}

} // namespace

FastColorLookup::FastColorLookup(const Palette& palette)
    : ColorLookup(static_cast<int>(std::min<std::size_t>(palette.size(), 256))), paletteEntries_(firstEntries(palette))
{
    inverseLookup_.fill(-1);
    for (std::size_t i = 0; i < paletteEntries_.size(); ++i) {
        const PaletteEntry& e = paletteEntries_[i];
        // Each cell starts with the first palette entry falling in it; red 255, green 0, blue 8
        // lands in cell (1 << 10) | 31 = 1055.
        std::int16_t& cell = inverseLookup_[static_cast<std::size_t>(cellOf(e.red, e.green, e.blue))];
        if (cell == -1)
            cell = static_cast<std::int16_t>(i);
    }
}

int FastColorLookup::cellOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return ((blue >> 3) << 10) | ((green >> 3) << 5) | (red >> 3);
}

int FastColorLookup::lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    std::int16_t& cell = inverseLookup_[static_cast<std::size_t>(cellOf(red, green, blue))];
    // An empty cell is filled by a linear search on the summed channel differences, with ties
    // keeping the earlier entry; every later colour in that cell then gets the same answer.
    if (cell < 0) {
        int best = 0;
        int minimum = 196608;
        for (std::size_t i = 0; i < paletteEntries_.size(); ++i) {
            const PaletteEntry& e = paletteEntries_[i];
            const int d = std::abs(e.red - red) + std::abs(e.green - green) + std::abs(e.blue - blue);
            if (d < minimum) {
                minimum = d;
                best = static_cast<int>(i);
            }
        }
        cell = static_cast<std::int16_t>(best);
    }
    // With an empty palette the search leaves index 0, and the chosen colour is a default entry.
    chosen = cell < static_cast<int>(paletteEntries_.size()) ? paletteEntries_[static_cast<std::size_t>(cell)] : PaletteEntry{};
    return cell;
}

} // namespace lw
