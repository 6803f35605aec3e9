/*
 * Implements three fixed palettes: a 216-entry colour cube, 256 gray levels, and black and white.
 */
#include "ColorLookup.h"

namespace lw {

int NetscapeColorLookup::lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    // Each channel becomes a level 0 to 5: red 200 gives 203 / 51 = 3, stored as 153, and white
    // gives index 5*36+5*6+5 = 215.
    const int r = (red + 3) / 51;
    const int g = (green + 3) / 51;
    const int b = (blue + 3) / 51;
    chosen = {static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g), static_cast<std::uint8_t>(51 * b)};
    return r * 36 + g * 6 + b;
}

int GrayScaleLookup::lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    // The weights add up to 256, so v stays within 0 to 255.
    const int v = (77 * red + 150 * green + 29 * blue) >> 8;
    const auto level = static_cast<std::uint8_t>(v);
    chosen = {level, level, level};
    return v;
}

int MonochromeLookup::lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue, PaletteEntry& chosen)
{
    const int s = 77 * red + 150 * green + 29 * blue;
    if (s > 127 * 256) {
        chosen = {255, 255, 255};
        return 1;
    }
    chosen = {0, 0, 0};
    return 0;
}

} // namespace lw
