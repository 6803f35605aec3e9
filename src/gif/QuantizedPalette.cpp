/*
 * Builds a palette from an image's own colours through ColorQuantizer, optionally framed by the
 * platform colours. The quantizer must see the whole raster before its colour table is read.
 */
#include "QuantizedPalette.h"

#include "ColorQuantizer.h"
#include "Palettes.h"
#include "RasterAccess.h"

#include <algorithm>

namespace lw {

Palette createQuantizedPalette(const RasterReader& reader, int colors, int colorBits, bool windows)
{
    std::size_t first = 0;
    Palette palette;
    if (windows) {
        // Slots 0..9 and 246..255 hold the platform colours, leaving 236 slots from index 10 for
        // the quantizer, whatever colors was passed.
        palette.assign(256, PaletteEntry{});
        std::copy(PlatformColors.begin(), PlatformColors.begin() + 10, palette.begin());
        std::copy(PlatformColors.begin() + 10, PlatformColors.end(), palette.begin() + 246);
        colors = 236;
        first = 10;
    } else {
        // A negative count gives an empty palette instead of a failed allocation.
        palette.assign(static_cast<std::size_t>(std::max(colors, 0)), PaletteEntry{});
    }
    ColorQuantizer quantizer(colors, colorBits);
    quantizer.processImage(reader);
    const Palette table = quantizer.getColorTable();
    // The quantizer may return fewer colours than asked; only those are copied and the remaining
    // slots stay black.
    const std::size_t n = std::min(table.size(), static_cast<std::size_t>(colors));
    std::copy(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(n), palette.begin() + static_cast<std::ptrdiff_t>(first));
    return palette;
}

Palette createQuantizedPaletteForBitmap(const Bitmap& bitmap, int colors, int colorBits, bool windows)
{
    const RasterReader reader(bitmap, PixelFormat::pf24bit);
    return createQuantizedPalette(reader, colors, colorBits, windows);
}

} // namespace lw
