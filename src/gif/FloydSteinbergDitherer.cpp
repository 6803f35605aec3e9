#include "FloydSteinbergDitherer.h"

namespace lw {

FloydSteinbergDitherer::FloydSteinbergDitherer(int width, ColorLookup& lookup) : DitherEngine(width, lookup)
{
    for (Channel& c : channels_)
        c.errors.assign(static_cast<std::size_t>(width) + 2, 0);
}

std::uint8_t FloydSteinbergDitherer::correct(Channel& c, std::uint8_t value) const
{
    // Integer division truncates toward zero, so small negative sums vanish.
    c.current = clampChannel(value + (c.current + c.errors[static_cast<std::size_t>(cursor_)] + 8) / 16);
    return static_cast<std::uint8_t>(c.current);
}

void FloydSteinbergDitherer::diffuse(Channel& c, int error) const
{
    // A zero error leaves the row entry and the below terms untouched, so
    // later entries of this row receive the older terms.
    if (error == 0) {
        c.current = 0;
        return;
    }
    c.errors[static_cast<std::size_t>(cursor_)] = c.belowPrev + 3 * error;
    c.belowPrev = c.below + 5 * error;
    c.below = error;
    c.current = 7 * error;
}

int FloydSteinbergDitherer::dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    const std::uint8_t r = correct(channels_[0], red);
    const std::uint8_t g = correct(channels_[1], green);
    const std::uint8_t b = correct(channels_[2], blue);
    const int step = direction();
    const int index = DitherEngine::dither(r, g, b, chosen);
    diffuse(channels_[0], r - chosen.red);
    diffuse(channels_[1], g - chosen.green);
    diffuse(channels_[2], b - chosen.blue);
    cursor_ += step;
    return index;
}

void FloydSteinbergDitherer::nextLine()
{
    for (Channel& c : channels_) {
        c.errors[static_cast<std::size_t>(cursor_)] = c.belowPrev;
        c.current = c.below = c.belowPrev = 0;
    }
    DitherEngine::nextLine();
    cursor_ = direction() > 0 ? 0 : width() + 1;
}

} // namespace lw
