#pragma once

#include "DitherEngine.h"

#include <cstdint>
#include <vector>

namespace lw {

// Where one pixel's error goes: weights[row][margin + offset] over divisor,
// row 0 being the row under scan and offsets counted in the scan direction.
struct DiffusionKernel {
    int divisor;
    int margin;
    std::vector<std::vector<int>> weights;
};

// Error diffusion over a few rows of error terms per channel. Column c sits
// at entry c + margin of every row; the row under scan is cleared and moved
// to the back after each line, so rows are recycled, never copied.
class KernelDitherer : public DitherEngine {
public:
    KernelDitherer(int width, ColorLookup& lookup, DiffusionKernel kernel);
    int dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen) override;
    void nextLine() override;

    using Rows = std::vector<std::vector<std::int32_t>>;
    const Rows& rows(int channel) const { return channels_[static_cast<std::size_t>(channel)]; }
    int cursor() const { return cursor_; }

private:
    std::uint8_t correct(const Rows& rows, std::uint8_t value) const;
    void spreadError(Rows& rows, int error);
    int startEntry() const;

    DiffusionKernel kernel_;
    Rows channels_[3];
    int cursor_;
};

// Error spread over the pixel's row and the next two, offsets -2..+2.
class FiveByThreeDitherer : public KernelDitherer {
protected:
    FiveByThreeDitherer(int width, ColorLookup& lookup, int divisor, std::vector<std::vector<int>> weights);
};

class StuckiDitherer final : public FiveByThreeDitherer {
public:
    StuckiDitherer(int width, ColorLookup& lookup);
};

class SierraDitherer final : public FiveByThreeDitherer {
public:
    SierraDitherer(int width, ColorLookup& lookup);
};

class JarvisJudiceNinkeDitherer final : public FiveByThreeDitherer {
public:
    JarvisJudiceNinkeDitherer(int width, ColorLookup& lookup);
};

class StevensonArceDitherer final : public KernelDitherer {
public:
    StevensonArceDitherer(int width, ColorLookup& lookup);
};

class BurkesDitherer final : public KernelDitherer {
public:
    BurkesDitherer(int width, ColorLookup& lookup);
};

} // namespace lw
