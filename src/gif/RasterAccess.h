#pragma once

#include "Bitmap.h"

#include <optional>

namespace lw {

// Row access to a bitmap in a given pixel format. A bitmap already in that
// format is read where it is; any other is read from a converted copy, so
// the caller's bitmap never changes.
class RasterReader {
public:
    RasterReader(const Bitmap& bitmap, PixelFormat format);
    RasterReader(const RasterReader&) = delete;
    RasterReader& operator=(const RasterReader&) = delete;

    int width() const { return bitmap_->width(); }
    int height() const { return bitmap_->height(); }
    const std::uint8_t* scanLine(int row) const { return bitmap_->scanLine(row); }

private:
    std::optional<Bitmap> converted_;
    const Bitmap* bitmap_;
};

// Builds a new 8-bit (colour table: the palette, then black up to 256
// entries) or 24-bit raster row by row and hands it to the target bitmap
// when finished or destroyed. The raster is allocated at the first row access.
class RasterWriter {
public:
    RasterWriter(Bitmap& target, PixelFormat format, int width, int height, const Palette& palette);
    ~RasterWriter();
    RasterWriter(const RasterWriter&) = delete;
    RasterWriter& operator=(const RasterWriter&) = delete;

    std::uint8_t* scanLine(int row);
    // Moves the finished raster into the target; later row access fails.
    void updateBitmap() noexcept;

private:
    Bitmap& target_;
    PixelFormat format_;
    int width_;
    int height_;
    Palette palette_;
    std::optional<Bitmap> raster_;
    bool handedOver_ = false;
};

} // namespace lw
