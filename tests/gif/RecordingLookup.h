#pragma once

#include "SlowColorLookup.h"

#include <vector>

namespace lw::test {

// Answers like the exact lookup and remembers every colour it was asked for,
// so a test sees the corrected values a ditherer produced and their order.
class RecordingLookup final : public ColorLookup {
public:
    explicit RecordingLookup(const Palette& palette) : ColorLookup(static_cast<int>(palette.size())), inner_(palette) {}
    int lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override
    {
        asked.push_back({red, green, blue});
        return inner_.lookup(red, green, blue, chosen);
    }
    std::vector<PaletteEntry> asked;

private:
    SlowColorLookup inner_;
};

inline PaletteEntry grayEntry(int v)
{
    const auto level = static_cast<std::uint8_t>(v);
    return {level, level, level};
}

} // namespace lw::test
