#pragma once

#include "ColorLookup.h"

#include <array>
#include <cstdint>

namespace lw {

// Approximate lookup through a 15-bit inverse table: every colour of a cell
// (same top five bits per channel) gets the answer found for the first colour
// looked up in it, so a palette scan happens at most once per cell.
class FastColorLookup final : public ColorLookup {
public:
    explicit FastColorLookup(const Palette& palette);
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;

    const std::array<std::int16_t, 32768>& inverseLookup() const { return inverseLookup_; }

private:
    static int cellOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    Palette paletteEntries_;
    std::array<std::int16_t, 32768> inverseLookup_{};
};

} // namespace lw
