/*
 * Builds the fixed palettes a colour reduction can map to: a 6x6x6 colour cube, gray ramps of 2, 4
 * and 256 levels, the 20 platform colours, and a 256-entry halftone mix of these. Each function
 * returns a new Palette by value, so a caller may change it without touching the shared
 * PlatformColors table.
 */
#include "Palettes.h"

namespace lw {

const std::array<PaletteEntry, 20> PlatformColors = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

namespace {

PaletteEntry gray(int level)
{
    const auto v = static_cast<std::uint8_t>(level);
    return {v, v, v};
}

} // namespace

Palette createNetscapePalette()
{
    Palette p;
    p.reserve(216);
    // Steps of 51 give the levels 0, 51, ..., 255, and blue varies fastest, so the index is 36r +
    // 6g + b; for example (51, 102, 153) lands at 36 + 12 + 3 = 51.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back({static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                             static_cast<std::uint8_t>(51 * b)});
    return p;
}

Palette createGrayScalePalette()
{
    Palette p;
    p.reserve(256);
    for (int i = 0; i < 256; ++i)
        p.push_back(gray(i));
    return p;
}

Palette createMonochromePalette()
{
    return {gray(0), gray(255)};
}

Palette createWindowsGrayPalette()
{
    return {gray(0), gray(128), gray(192), gray(255)};
}

Palette createWindows20Palette()
{
    return Palette(PlatformColors.begin(), PlatformColors.end());
}

Palette createHalftonePalette()
{
    // The layout is platform colours 0..9 at indices 0..9, the 216 cube colours at 10..225, twenty
    // grays at 226..245 and platform colours 10..19 at 246..255, 256 entries in all.
    Palette p(PlatformColors.begin(), PlatformColors.begin() + 10);
    const Palette cube = createNetscapePalette();
    p.insert(p.end(), cube.begin(), cube.end());
    // Twenty grays spread evenly so that gray ramps dither finer than the cube's six levels.
    for (int i = 1; i <= 20; ++i)
        p.push_back(gray(i * 255 / 21));
    p.insert(p.end(), PlatformColors.begin() + 10, PlatformColors.end());
    return p;
}

} // namespace lw
