/*
 * Dithers by error diffusion. Each pixel's channels are first corrected by the error already
 * gathered at the cursor, then DitherEngine picks the palette entry, and the remaining error is
 * spread by the kernel weights into rows of error terms per channel. The cursor moves one entry
 * per pixel in direction(), and nextLine recycles the rows and puts the cursor at the start of the
 * next line. The subclasses only supply kernels.
 */
#include "KernelDitherer.h"

#include <algorithm>

namespace lw {

KernelDitherer::KernelDitherer(int width, ColorLookup& lookup, DiffusionKernel kernel)
    : DitherEngine(width, lookup), kernel_(std::move(kernel)), cursor_(kernel_.margin)
{
    // The margin on each side lets edge columns spread to offsets up to ±margin without bounds
    // checks. With width 10 and margin 2 there are 14 entries, and column 0 sits at entry 2.
    const std::size_t terms = static_cast<std::size_t>(width) + 2 * static_cast<std::size_t>(kernel_.margin);
    for (Rows& rows : channels_)
        rows.assign(kernel_.weights.size(), std::vector<std::int32_t>(terms, 0));
}

int KernelDitherer::startEntry() const
{
    // A rightward line starts at column 0 (entry margin); a leftward line starts at the last
    // column (entry width + margin - 1).
    return direction() > 0 ? kernel_.margin : width() + kernel_.margin - 1;
}

std::uint8_t KernelDitherer::correct(const Rows& rows, std::uint8_t value) const
{
    const std::int32_t sum = rows[0][static_cast<std::size_t>(cursor_)];
    // Adding half the divisor rounds positive sums, for example (50 + 16) / 32 = 2. Integer
    // division truncates negative sums toward zero, so -50 gives -34 / 32 = -1.
    return clampChannel(value + (sum + kernel_.divisor / 2) / kernel_.divisor);
}

void KernelDitherer::spreadError(Rows& rows, int error)
{
    if (error == 0)
        return;
    const int step = direction();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<int>& weights = kernel_.weights[row];
        for (int offset = -kernel_.margin; offset <= kernel_.margin; ++offset) {
            const int weight = weights[static_cast<std::size_t>(offset + kernel_.margin)];
            if (weight != 0)
                rows[row][static_cast<std::size_t>(cursor_ + offset * step)] += weight * error;
        }
    }
}

int KernelDitherer::dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    const std::uint8_t r = correct(channels_[0], red);
    const std::uint8_t g = correct(channels_[1], green);
    const std::uint8_t b = correct(channels_[2], blue);
    const int step = direction();
    // The error is measured from the corrected values, not from the pixel as given.
    const int index = DitherEngine::dither(r, g, b, chosen);
    spreadError(channels_[0], r - chosen.red);
    spreadError(channels_[1], g - chosen.green);
    spreadError(channels_[2], b - chosen.blue);
    // The cursor moves only after spreadError, which places weights relative to the current pixel.
    cursor_ += step;
    return index;
}

void KernelDitherer::nextLine()
{
    for (Rows& rows : channels_) {
        // Row 0 has been read for every pixel. It is zeroed and rotated to the back, so row 1
        // becomes the current row.
        std::fill(rows[0].begin(), rows[0].end(), 0);
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    }
    DitherEngine::nextLine();
    // startEntry runs after DitherEngine::nextLine so it reads the direction that call leaves.
    cursor_ = startEntry();
}

FiveByThreeDitherer::FiveByThreeDitherer(int width, ColorLookup& lookup, int divisor,
                                         std::vector<std::vector<int>> weights)
    : KernelDitherer(width, lookup, {divisor, 2, std::move(weights)})
{
}

// The divisor equals the sum of the weights: 12 + 20 + 10 = 42. The same holds for Sierra (32),
// Jarvis-Judice-Ninke (48) and Burkes (32), so the whole error is passed on.
StuckiDitherer::StuckiDitherer(int width, ColorLookup& lookup)
    : FiveByThreeDitherer(width, lookup, 42, {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}})
{
}

SierraDitherer::SierraDitherer(int width, ColorLookup& lookup)
    : FiveByThreeDitherer(width, lookup, 32, {{0, 0, 0, 5, 3}, {2, 4, 5, 4, 2}, {0, 2, 3, 2, 0}})
{
}

JarvisJudiceNinkeDitherer::JarvisJudiceNinkeDitherer(int width, ColorLookup& lookup)
    : FiveByThreeDitherer(width, lookup, 48, {{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}})
{
}

// Margin 3 gives seven columns over four rows. The weights 32 + 84 + 50 + 34 add up to the divisor
// 200.
StevensonArceDitherer::StevensonArceDitherer(int width, ColorLookup& lookup)
    : KernelDitherer(width, lookup,
                     {200,
                      3,
                      {{0, 0, 0, 0, 0, 32, 0},
                       {12, 0, 26, 0, 30, 0, 16},
                       {0, 12, 0, 26, 0, 12, 0},
                       {5, 0, 12, 0, 12, 0, 5}}})
{
}

BurkesDitherer::BurkesDitherer(int width, ColorLookup& lookup)
    : KernelDitherer(width, lookup, {32, 2, {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}}})
{
}

} // namespace lw
