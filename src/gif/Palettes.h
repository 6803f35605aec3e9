#pragma once

#include "PaletteEntry.h"

#include <array>

namespace lw {

// The 20 colours that are always present on an indexed display, in order.
extern const std::array<PaletteEntry, 20> PlatformColors;

Palette createNetscapePalette();
Palette createGrayScalePalette();
Palette createMonochromePalette();
Palette createWindowsGrayPalette();
// The 20 platform colours in order.
Palette createWindows20Palette();
// A general-purpose 256-entry palette: the 20 platform colours at both ends,
// a 6x6x6 colour cube and a ramp of grays between the cube's levels.
Palette createHalftonePalette();

} // namespace lw
