#pragma once

#include <optional>

#include "GifEnums.h"

namespace lw {

class GifDocument;

// The output options the window keeps hidden; the defaults are the values
// every avatar is made with.
struct OutputOptions {
    bool grayscale = false;  // a 256-shade grey palette instead of quantized colours
    int ditherIndex = 1;     // 0 nearest colour, 1 Floyd-Steinberg, 2 Stucki, 3 Sierra
    bool transparent = true; // lime background and margins, made transparent
    bool loop = true;        // the animation repeats endlessly
};

ColorReduction colorReductionFor(const OutputOptions& options);
// An index outside 0 to 3 leaves `current` as it is.
DitherMode ditherModeFor(int ditherIndex, DitherMode current);
// Lime, or no transparent colour.
std::optional<ColorValue> transparentColorFor(const OutputOptions& options);

// Sets reduction, dithering and LZW compression of a fresh document.
void configureDocument(GifDocument& document, const OutputOptions& options);

} // namespace lw
