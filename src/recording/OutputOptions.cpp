/*
 * Translates the window's OutputOptions into encoder settings: colour reduction, dithering and the
 * transparent colour. configureDocument applies the first two, plus LZW compression, to a
 * document.
 */
#include "OutputOptions.h"

#include "GifDocument.h"

namespace lw {

ColorReduction colorReductionFor(const OutputOptions& options)
{
    return options.grayscale ? ColorReduction::rmGrayScale : ColorReduction::rmQuantizeWindows;
}

DitherMode ditherModeFor(int ditherIndex, DitherMode current)
{
    switch (ditherIndex) {
    case 0:
        return DitherMode::dmNearest;
    case 1:
        return DitherMode::dmFloydSteinberg;
    case 2:
        return DitherMode::dmStucki;
    case 3:
        return DitherMode::dmSierra;
    // An unknown index keeps the given mode instead of forcing one.
    default:
        return current;
    }
}

std::optional<ColorValue> transparentColorFor(const OutputOptions& options)
{
    if (options.transparent)
        return kLime;
    return std::nullopt;
}

void configureDocument(GifDocument& document, const OutputOptions& options)
{
    document.setColorReduction(colorReductionFor(options));
    // The document's own mode is passed as the fallback, so an out-of-range ditherIndex leaves the
    // mode it already has.
    document.setDitherMode(ditherModeFor(options.ditherIndex, document.ditherMode()));
    document.setCompression(GifCompression::gcLZW);
}

} // namespace lw
