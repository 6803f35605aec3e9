#pragma once

#include <cstdint>

namespace lw {

// Copies a picture of width x height pixels (bytesPerPixel each) turned
// clockwise by quarterTurns into dst, whose size is the turned size.
void rotatePixels(const uint8_t* src, int width, int height, int srcStride, int bytesPerPixel,
                  int quarterTurns, uint8_t* dst, int dstStride);

} // namespace lw
