#pragma once

#include <cstdint>
#include <memory>

#include "Bitmap.h"
#include "FrameCapture.h"
#include "FrameConverter.h"

namespace lw {

// Turns decoded pictures into the regions a capture tick keeps: the picture
// as the player would hand it out (upright, at the video's own size), then
// the same region scaling. One per thread: it keeps its converter and its
// picture buffer from frame to frame.
class FrameGrab {
public:
    FrameGrab(const CapturePlan& plan, int videoWidth, int videoHeight, int quarterTurns);

    Bitmap region(const AVFrame& picture);

private:
    CapturePlan plan_;
    int videoWidth_;
    int videoHeight_;
    int quarterTurns_;
    FrameConverter converter_;
    // Video-sized, but only the footprint is ever written, so only its pages
    // take memory.
    std::unique_ptr<std::uint8_t[]> pixels_;
};

// The pixels of a width x height picture that the region scaling of `plan`
// reads, widened to whole chroma blocks (1 << chromaShiftX columns,
// 1 << chromaShiftY rows) so that converting just this rectangle gives the
// same colours as converting the whole picture.
PixelRect captureFootprint(const CapturePlan& plan, int width, int height, int chromaShiftX, int chromaShiftY);

} // namespace lw
