#pragma once

#include "DitherEngine.h"

#include <cstdint>
#include <vector>

namespace lw {

// Floyd-Steinberg with one error row per channel. The row holds what the
// previous row left for this one; three running terms carry the current
// row's error forward (cur: 7/16 for the next pixel) and collect the parts
// meant for the row below (below, belowPrev), which are written into the row
// behind the cursor as it moves.
class FloydSteinbergDitherer final : public DitherEngine {
public:
    FloydSteinbergDitherer(int width, ColorLookup& lookup);
    int dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;
    void nextLine() override;

    struct Channel {
        std::vector<std::int32_t> errors;
        std::int32_t current = 0;
        std::int32_t below = 0;
        std::int32_t belowPrev = 0;
    };
    const Channel& channel(int i) const { return channels_[static_cast<std::size_t>(i)]; }
    int cursor() const { return cursor_; }

private:
    std::uint8_t correct(Channel& c, std::uint8_t value) const;
    void diffuse(Channel& c, int error) const;

    Channel channels_[3];
    int cursor_ = 0;
};

} // namespace lw
