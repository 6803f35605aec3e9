#pragma once

#include "Bitmap.h"
#include "GifEnums.h"

namespace lw {

// Reduces a bitmap to at most 256 colours. rmNone gives a 24-bit copy; every
// other method gives an 8-bit bitmap whose 256-entry colour table starts with
// the method's palette (black after it). A method whose palette has no
// entries (rmPalette without `customPalette`) gives an empty bitmap.
Bitmap reduceBitmapColors(const Bitmap& bitmap, ColorReduction reduction, DitherMode ditherMode, int reductionBits,
                          const Palette* customPalette = nullptr);

} // namespace lw
