#pragma once

// Turns decoded pictures into RGB: the whole picture or a rectangle of it,
// at any target size, upright. One converter per thread; it keeps its
// scaler between calls, so converting frame after frame of one video costs
// no set-up.

#include "FfmpegPtr.h"
#include "RgbImage.h"

#include <vector>

namespace lw {

enum class PixelLayout {
    Rgb24,  // R, G, B bytes
    Bgra32, // B, G, R, 255: a 32-bit 0xffRRGGBB word on little-endian machines
};

enum class Scaling {
    AreaAverage, // every source pixel counts: the right filter for shrinking
    Bilinear,    // cheaper; good enough for a picture on screen
};

class FrameConverter {
public:
    explicit FrameConverter(Scaling scaling = Scaling::AreaAverage) : scaling_(scaling) {}

    // source is in upright coordinates (after quarterTurns clockwise turns of
    // the stored frame); it is clipped to the picture. dst holds
    // targetHeight rows of stride bytes.
    void convert(const AVFrame& frame, int quarterTurns, PixelRect source, int targetWidth,
                 int targetHeight, uint8_t* dst, int stride, PixelLayout layout);

    RgbImage toRgb(const AVFrame& frame, int quarterTurns, PixelRect source, int targetWidth,
                   int targetHeight);
    // The whole picture, upright, at its own size.
    RgbImage toRgb(const AVFrame& frame, int quarterTurns);

private:
    void scale(const AVFrame& frame, PixelRect stored, int width, int height, uint8_t* dst,
               int stride, PixelLayout layout);

    Scaling scaling_;
    SwsPtr sws_;
    std::vector<uint8_t> turnBuffer_;
};

// The upright rectangle mapped onto the stored (unturned) picture.
PixelRect storedRect(PixelRect upright, int quarterTurns, int storedWidth, int storedHeight);

} // namespace lw
