/*
 * Turns a bitmap into an 8-bit palette image. A palette is chosen for the reduction method, then a
 * lookup that maps a colour to an index in it, then a ditherer that walks each row and asks the
 * lookup for every pixel. The reader supplies 24-bit rows and the writer collects the indices,
 * handing the finished raster to the result.
 */
#include "ReduceBitmapColors.h"

#include "ColorLookup.h"
#include "DithererFactory.h"
#include "FastColorLookup.h"
#include "GifError.h"
#include "Palettes.h"
#include "QuantizedPalette.h"
#include "RasterAccess.h"
#include "SlowColorLookup.h"

#include <memory>

namespace lw {

namespace {

// rmQuantize builds 1 << reductionBits colours from the reader's pixels, so bits 4 gives 16
// entries; rmQuantizeWindows quantizes into the 236 middle slots of a 256-entry palette. rmNone
// and rmPalette without a custom palette give an empty palette.
Palette paletteFor(ColorReduction reduction, const RasterReader& reader, const Bitmap& bitmap, int reductionBits,
                   const Palette* customPalette)
{
    switch (reduction) {
    case ColorReduction::rmWindows20: return createWindows20Palette();
    case ColorReduction::rmWindows256: return createHalftonePalette();
    case ColorReduction::rmWindowsGray: return createWindowsGrayPalette();
    case ColorReduction::rmMonochrome: return createMonochromePalette();
    case ColorReduction::rmGrayScale: return createGrayScalePalette();
    case ColorReduction::rmNetscape: return createNetscapePalette();
    case ColorReduction::rmQuantize: return createQuantizedPalette(reader, 1 << reductionBits, 8, false);
    case ColorReduction::rmQuantizeWindows: return createQuantizedPaletteForBitmap(bitmap, 256, 8, true);
    case ColorReduction::rmPalette: return customPalette ? *customPalette : Palette{};
    case ColorReduction::rmNone: break;
    }
    return {};
}

// The monochrome, gray-scale and NetscapeColorLookup lookups take no palette; rmQuantize uses
// FastColorLookup, and every other method, rmPalette included, gets the exact nearest-entry search
// of SlowColorLookup.
std::unique_ptr<ColorLookup> lookupFor(ColorReduction reduction, const Palette& palette)
{
    switch (reduction) {
    case ColorReduction::rmMonochrome: return std::make_unique<MonochromeLookup>();
    case ColorReduction::rmGrayScale: return std::make_unique<GrayScaleLookup>();
    case ColorReduction::rmNetscape: return std::make_unique<NetscapeColorLookup>();
    case ColorReduction::rmQuantize: return std::make_unique<FastColorLookup>(palette);
    default: return std::make_unique<SlowColorLookup>(palette);
    }
}

} // namespace

void ditherRows(const RasterReader& reader, ColorLookup& lookup, DitherMode mode, RasterWriter& writer)
{
    const std::unique_ptr<DitherEngine> ditherer = createDitherer(mode, reader.width(), lookup);
    PaletteEntry chosen;
    for (int y = 0; y < reader.height(); ++y) {
        const std::uint8_t* source = reader.scanLine(y);
        std::uint8_t* target = writer.scanLine(y);
        // The ditherer chooses the column order; the loop ends when it returns a column outside
        // 0..width-1, so it may walk a row in either direction.
        for (int x = ditherer->column(); x >= 0 && x < reader.width(); x = ditherer->column()) {
            const std::uint8_t* pixel = source + 3 * static_cast<std::size_t>(x);
            // Each pixel is three bytes, passed to the ditherer last byte first.
            target[x] = static_cast<std::uint8_t>(ditherer->dither(pixel[2], pixel[1], pixel[0], chosen));
        }
        // Tells the ditherer the row is done before the next one is read.
        ditherer->nextLine();
    }
}

Bitmap reduceBitmapColors(const Bitmap& bitmap, ColorReduction reduction, DitherMode ditherMode, int reductionBits,
                          const Palette* customPalette)
{
    Bitmap result;
    if (reduction == ColorReduction::rmNone) {
        result = bitmap;
        // rmNone skips palette and dithering and only converts a copy to 24 bits.
        result.setPixelFormat(PixelFormat::pf24bit);
        return result;
    }
    // Checked before any work, so that 1 << reductionBits stays between 2 and 256.
    if (reduction == ColorReduction::rmQuantize && (reductionBits < 1 || reductionBits > 8))
        throw GifError("Invalid Bits Per Pixel value");
    const RasterReader reader(bitmap, PixelFormat::pf24bit);
    const Palette palette = paletteFor(reduction, reader, bitmap, reductionBits, customPalette);
    const std::unique_ptr<ColorLookup> lookup = lookupFor(reduction, palette);
    // An empty palette returns the default-constructed result instead of an image with no colours
    // to map to.
    if (lookup->colors() == 0)
        return result;
    RasterWriter writer(result, PixelFormat::pf8bit, reader.width(), reader.height(), palette);
    ditherRows(reader, *lookup, ditherMode, writer);
    // Hands the raster over before returning; left to the writer's destructor it would happen only
    // after result had been returned.
    writer.updateBitmap();
    return result;
}

} // namespace lw
