#pragma once

#include "Bitmap.h"
#include "GifEnums.h"

#include <functional>
#include <string>

namespace lw {

class GifFrame;

// What the import needs of the document it imports for.
struct ImportSettings {
    ColorReduction colorReduction = ColorReduction::rmNetscape;
    DitherMode ditherMode = DitherMode::dmNearest;
    int reductionBits = 8;
    // Receives "Converting..." progress; may be empty.
    std::function<void(int stage, int percent)> progress;
};

// Makes the frame a copy of the bitmap: its size, a colour map and one index
// per pixel. Indexed bitmaps keep their table and indices; others are reduced
// first. A transparent bitmap's mask becomes a transparent colour index.
void importBitmap(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings);

// The row readers of the import, for a frame already sized like the bitmap.
void importIndexed8Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings);
void importIndexed4Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings);
void importIndexed1Rows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings);
// Colours in order of first appearance; the 257th distinct colour fails.
void importTrueColorRows(GifFrame& frame, const Bitmap& bitmap, const ImportSettings& settings);
// Marks the bitmap's transparent pixels with a new black entry.
void importTransparencyMask(GifFrame& frame, const Bitmap& maskSource);

} // namespace lw
