/*
 * Implements the plain serpentine mapper: each pixel takes the lookup's entry, and the column then
 * advances.
 */
#include "DitherEngine.h"

namespace lw {

DitherEngine::DitherEngine(int width, ColorLookup& lookup) : lookup_(lookup), width_(width) {}

int DitherEngine::dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    const int index = lookup_.lookup(red, green, blue, chosen);
    nextColumn();
    return index;
}

void DitherEngine::nextLine()
{
    direction_ = -direction_;
    // The first call turns to right-to-left, starting at the last column.
    column_ = direction_ > 0 ? 0 : width_ - 1;
}

} // namespace lw
