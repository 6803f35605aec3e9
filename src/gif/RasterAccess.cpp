/*
 * Implements row access for reading and building bitmaps. RasterReader converts into its own copy
 * only when the pixel format differs. RasterWriter allocates its raster at the first scanLine
 * call, and updateBitmap moves it into the target once, after which row access throws.
 */
#include "RasterAccess.h"

#include "GifError.h"

#include <new>

namespace lw {

RasterReader::RasterReader(const Bitmap& bitmap, PixelFormat format) : bitmap_(&bitmap)
{
    if (bitmap.pixelFormat() != format) {
        // bitmap_ then points into converted_, so a copied reader would point at another object's
        // copy; that is why copying is deleted.
        converted_ = bitmap;
        converted_->setPixelFormat(format);
        bitmap_ = &*converted_;
    }
}

RasterWriter::RasterWriter(Bitmap& target, PixelFormat format, int width, int height, const Palette& palette)
    : target_(target), format_(format), width_(width), height_(height), palette_(palette)
{
    if (format != PixelFormat::pf8bit && format != PixelFormat::pf24bit)
        throw GifError("Unsupported PixelFormat");
    if (width <= 0 || height <= 0)
        throw GifError("Invalid image dimensions");
    // Trimming here keeps the 8-bit colour table at 256 entries at most.
    if (palette_.size() > 256)
        palette_.resize(256);
}

RasterWriter::~RasterWriter()
{
    updateBitmap();
}

std::uint8_t* RasterWriter::scanLine(int row)
{
    if (handedOver_)
        throw GifError("Image has no DIB");
    if (!raster_) {
        try {
            raster_.emplace(width_, height_, format_);
        } catch (const std::bad_alloc&) {
            // An allocation failure surfaces as the library's own error type rather than
            // std::bad_alloc.
            throw GifError("Failed to allocate memory for GIF DIB");
        }
        if (format_ == PixelFormat::pf8bit) {
            Palette table = palette_;
            // Entries past the palette are default PaletteEntry values, that is black.
            table.resize(256);
            raster_->setColorTable(std::move(table));
        }
    }
    if (row < 0 || row >= height_)
        throw GifError("Scan line index out of range");
    return raster_->scanLine(row);
}

void RasterWriter::updateBitmap() noexcept
{
    if (!raster_ || handedOver_)
        return;
    // handedOver_ makes a second call and the destructor's call do nothing; a writer whose rows
    // were never accessed leaves the target untouched.
    target_ = std::move(*raster_);
    raster_.reset();
    handedOver_ = true;
}

} // namespace lw
