#pragma once

#include "Bitmap.h"
#include "GifEnums.h"

namespace lw {

class ColorLookup;
class RasterReader;
class RasterWriter;

// Maps every pixel of a 24-bit raster to a palette index in serpentine order
// through the ditherer of `mode`, writing row y of the reader to row y of
// the writer.
void ditherRows(const RasterReader& reader, ColorLookup& lookup, DitherMode mode, RasterWriter& writer);

// Reduces a bitmap to at most 256 colours. rmNone gives a 24-bit copy; every
// other method gives an 8-bit bitmap whose 256-entry colour table starts with
// the method's palette (black after it). A method whose palette has no
// entries (rmPalette without `customPalette`) gives an empty bitmap.
Bitmap reduceBitmapColors(const Bitmap& bitmap, ColorReduction reduction, DitherMode ditherMode, int reductionBits,
                          const Palette* customPalette = nullptr);

} // namespace lw
