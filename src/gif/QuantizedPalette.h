#pragma once

#include "Bitmap.h"

namespace lw {

class RasterReader;

// An octree palette of `colors` entries for a 24-bit raster. With `windows`
// the palette has 256 entries: platform colours 0..9, then the image's 236
// quantized colours, then platform colours 10..19. Entries the image leaves
// unused stay black.
Palette createQuantizedPalette(const RasterReader& reader, int colors, int colorBits, bool windows);
Palette createQuantizedPaletteForBitmap(const Bitmap& bitmap, int colors, int colorBits, bool windows);

} // namespace lw
