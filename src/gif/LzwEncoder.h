#pragma once

#include <cstdint>
#include <iosfwd>

namespace lw {

// Compresses the colour indices of one frame into GIF image data: the
// minimum code size byte, LZW codes of 3 to 12 bits packed least significant
// bit first, cut into sub-blocks, and the 0x00 terminator.
class LzwEncoder {
public:
    // bitsPerPixel (0 to 8; below 2 is written as 2) is the minimum code
    // size; every index must be below maxColor ("Color not in color table").
    // data holds width x height indices row by row from the top; rows go out
    // in the four-pass order when interlaced. Null data or a zero size give
    // an image of the end code alone.
    void compress(std::ostream& stream, int bitsPerPixel, int maxColor, const std::uint8_t* data,
                  bool interlace, int height, int width);
};

} // namespace lw
