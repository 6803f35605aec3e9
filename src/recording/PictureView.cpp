/*
 * Exposes a 24-bit bitmap's rows as a PictureView pointing at its own pixels, so the scaler can
 * read bitmaps like any other picture.
 */
#include "PictureView.h"

#include "Bitmap.h"

namespace lw {

PictureView viewOf(const Bitmap& bitmap)
{
    // The view must not outlive the bitmap or any change to its pixel buffer.
    if (bitmap.empty() || bitmap.pixelFormat() != PixelFormat::pf24bit)
        return {};
    return {bitmap.scanLine(0), bitmap.width(), bitmap.height(),
            static_cast<std::ptrdiff_t>(bitmap.stride()), PictureFormat::bgr24};
}

} // namespace lw
