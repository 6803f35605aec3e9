#pragma once

#include <cstdint>
#include <vector>

namespace lw {

// A picture as plain bytes: rows top to bottom, red, green, blue per pixel,
// no padding between rows.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    int stride() const { return width * 3; }
    const uint8_t* pixel(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * 3; }
    bool empty() const { return width == 0 || height == 0; }
};

// A rectangle of a picture in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace lw
