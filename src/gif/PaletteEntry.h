#pragma once

#include <cstdint>
#include <vector>

namespace lw {

// One colour of a palette or colour table, 8 bits per channel.
struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// An ordered list of colours; the encoder uses at most the first 256.
using Palette = std::vector<PaletteEntry>;

} // namespace lw
