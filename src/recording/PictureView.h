#pragma once

#include <cstddef>
#include <cstdint>

namespace lw {

class Bitmap;

// How the bytes of one pixel are laid out.
enum class PictureFormat : std::uint8_t {
    rgb24,  // red, green, blue
    bgr24,  // blue, green, red
    bgrx32, // blue, green, red, unused: a 0xffRRGGBB word on little-endian machines
};

// Pixels owned elsewhere: rows top to bottom, `stride` bytes apart. Lets the
// window's images, the decoder's pictures and bitmaps feed one scaler.
struct PictureView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    PictureFormat format = PictureFormat::bgr24;

    bool empty() const { return data == nullptr || width <= 0 || height <= 0; }
    const std::uint8_t* row(int y) const { return data + y * stride; }
};

// A 24-bit bitmap as a picture; any other bitmap gives an empty view.
PictureView viewOf(const Bitmap& bitmap);

} // namespace lw
