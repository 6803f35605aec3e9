/*
 * Copies a picture turned clockwise by whole quarter turns, taking for each output pixel the
 * source pixel it comes from.
 */
#include "PixelRotation.h"

#include <cstddef>
#include <cstring>

namespace lw {

void rotatePixels(const uint8_t* src, int width, int height, int srcStride, int bpp,
                  int quarterTurns, uint8_t* dst, int dstStride)
{
    // Negative counts are normalized too: -1 becomes 3, and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int outW = turns % 2 ? height : width;
    const int outH = turns % 2 ? width : height;
    for (int y = 0; y < outH; ++y) {
        uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        for (int x = 0; x < outW; ++x) {
            int sx = x, sy = y;
            switch (turns) {
            // With width 4 and height 2, output (0,0) reads source (0,1), the bottom-left pixel,
            // as a clockwise turn needs.
            case 1: sx = y; sy = height - 1 - x; break;
            case 2: sx = width - 1 - x; sy = height - 1 - y; break;
            case 3: sx = width - 1 - y; sy = x; break;
            default: break;
            }
            std::memcpy(out + x * bpp, src + std::ptrdiff_t(sy) * srcStride + sx * bpp, size_t(bpp));
        }
    }
}

} // namespace lw
