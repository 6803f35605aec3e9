#pragma once

#include "ColorLookup.h"
#include "NearestColorSearch.h"

namespace lw {

// Exact lookup: the nearest entry by squared RGB distance, lowest index on ties.
class SlowColorLookup final : public ColorLookup {
public:
    explicit SlowColorLookup(const Palette& palette);
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;

private:
    Palette paletteEntries_;
    NearestColorSearch search_;
};

} // namespace lw
