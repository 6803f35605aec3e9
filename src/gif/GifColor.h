#pragma once

#include "GifEnums.h"

#include <cstdint>

namespace lw {

// One colour-table entry as it is stored in the file: red, green, blue.
struct GifColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const GifColor&, const GifColor&) = default;
};

constexpr GifColor color2RGB(ColorValue color)
{
    return GifColor{static_cast<std::uint8_t>(color & 0xFF),
                    static_cast<std::uint8_t>((color >> 8) & 0xFF),
                    static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

constexpr ColorValue rgb2Color(GifColor color)
{
    return ColorValue{color.red} | (ColorValue{color.green} << 8) | (ColorValue{color.blue} << 16);
}

} // namespace lw
