#pragma once

#include <cstdint>
#include <vector>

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
    std::vector<std::uint8_t> pixels_;
};

} // namespace lw
